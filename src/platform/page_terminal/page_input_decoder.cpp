#include "platform/page_terminal/page_input_decoder.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr char escape = '\x1b';

struct Sequence {
    std::string_view text;
    Key key;
};

// The keys an emulator of the xterm kind sends as control sequences.
constexpr Sequence keySequences[] = {
    {"[A", Key::up},      {"[B", Key::down},      {"[C", Key::right},    {"[D", Key::left},
    {"OA", Key::up},      {"OB", Key::down},      {"OC", Key::right},    {"OD", Key::left},
    {"[H", Key::home},    {"[F", Key::end},       {"OH", Key::home},     {"OF", Key::end},
    {"[1~", Key::home},   {"[4~", Key::end},      {"[2~", Key::insert},  {"[3~", Key::del},
    {"[5~", Key::pageUp}, {"[6~", Key::pageDown}, {"[Z", Key::shiftTab}, {"OP", Key::f1},
    {"OQ", Key::f2},      {"OR", Key::f3},        {"OS", Key::f4},       {"[15~", Key::f5},
    {"[17~", Key::f6},    {"[18~", Key::f7},      {"[19~", Key::f8},     {"[20~", Key::f9},
    {"[21~", Key::f10},   {"[23~", Key::f11},     {"[24~", Key::f12},
};

bool isFinalByte(char c) {
    return c >= 0x40 && c <= 0x7E;
}

// The length of the control sequence at the start of text (after its Esc):
// "[" parameters and one final byte, or "O" and one byte; 0 if none starts.
std::size_t sequenceLength(std::string_view text) {
    if (text.size() >= 2 && text[0] == 'O') {
        return 2;
    }
    if (text.empty() || text[0] != '[') {
        return 0;
    }
    for (std::size_t k = 1; k < text.size(); ++k) {
        if (isFinalByte(text[k])) {
            return k + 1;
        }
    }
    return text.size(); // unfinished: dropped whole
}

std::optional<int> numberAt(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// "[<b;x;yM" or "...m": a press or release of the left, middle or right
// button at a 1-based cell; motion (32) and the wheel (64) give nothing.
std::optional<Event> mouseEvent(std::string_view sequence) {
    std::string_view rest = sequence.substr(2, sequence.size() - 3);
    const auto button = numberAt(rest);
    if (!button || rest.empty() || rest[0] != ';') {
        return std::nullopt;
    }
    rest.remove_prefix(1);
    const auto x = numberAt(rest);
    if (!x || rest.empty() || rest[0] != ';') {
        return std::nullopt;
    }
    rest.remove_prefix(1);
    const auto y = numberAt(rest);
    if (!y || !rest.empty() || (*button & (32 | 64)) != 0) {
        return std::nullopt;
    }
    constexpr int buttons[3] = {leftButton, middleButton, rightButton};
    const int which = *button & 3;
    if (which == 3) {
        return std::nullopt;
    }
    const EventKind kind = sequence.back() == 'M' ? EventKind::mouseDown : EventKind::mouseUp;
    return Event::mouse(kind, Point{*x - 1, *y - 1}, buttons[which]);
}

std::optional<Event> sequenceEvent(std::string_view sequence) {
    if (sequence.size() >= 4 && sequence.substr(0, 2) == "[<" &&
        (sequence.back() == 'M' || sequence.back() == 'm')) {
        return mouseEvent(sequence);
    }
    for (const Sequence& known : keySequences) {
        if (known.text == sequence) {
            return Event::keyDown(known.key);
        }
    }
    return std::nullopt;
}

bool isPrintable(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    return !control;
}

std::optional<Event> characterEvent(char32_t c) {
    switch (c) {
    case U'\t':
        return Event::keyDown(Key::tab);
    case U'\r':
    case U'\n':
        return Event::keyDown(Key::enter);
    case U'\b':
    case 0x7F:
        return Event::keyDown(Key::backspace);
    case escape:
        return Event::keyDown(Key::escape);
    default:
        break;
    }
    if (!isPrintable(c)) {
        return std::nullopt;
    }
    return Event::printableKey(c);
}

// The length in bytes of the UTF-8 character at the start of text.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(length, text.size());
}

// One input at the start of text: returns its event, if any, and how many
// bytes it took.
std::pair<std::optional<Event>, std::size_t> nextInput(std::string_view text) {
    if (text[0] == escape && text.size() > 1) {
        if (text[1] == escape) {
            return {Event::keyDown(Key::escape), 1}; // the first Esc stood alone
        }
        if (const std::size_t length = sequenceLength(text.substr(1))) {
            return {sequenceEvent(text.substr(1, length)), length + 1};
        }
        const std::size_t length = characterLength(text.substr(1));
        std::optional<Event> event;
        const std::u32string decoded = decodeUtf8(text.substr(1, length));
        if (decoded.size() == 1 && (event = characterEvent(decoded[0]))) {
            event->alt = true;
        }
        return {event, length + 1};
    }
    const std::size_t length = characterLength(text);
    const std::u32string decoded = decodeUtf8(text.substr(0, length));
    return {decoded.size() == 1 ? characterEvent(decoded[0]) : std::nullopt, length};
}

} // namespace

std::vector<Event> decodePageInput(std::string_view input) {
    std::vector<Event> events;
    while (!input.empty()) {
        const auto [event, length] = nextInput(input);
        if (event) {
            events.push_back(*event);
        }
        input.remove_prefix(length);
    }
    return events;
}
