#include "platform/curses_backend/terminal_key_decoder.h"

#include "platform/terminal/curses_include.h"

#include <optional>

namespace {

constexpr int escapeCharacter = 27;

Event characterKey(char32_t c) {
    Event event = Event::keyDown(Key::printable);
    event.character = c;
    return event;
}

std::optional<Event> decodeKeyCode(int code) {
    struct Mapping {
        int code;
        Key key;
    };
    static constexpr Mapping mappings[] = {
        {KEY_UP, Key::up},       {KEY_DOWN, Key::down},      {KEY_LEFT, Key::left},
        {KEY_RIGHT, Key::right}, {KEY_HOME, Key::home},      {KEY_A1, Key::home},
        {KEY_END, Key::end},     {KEY_C1, Key::end},         {KEY_PPAGE, Key::pageUp},
        {KEY_A3, Key::pageUp},   {KEY_NPAGE, Key::pageDown}, {KEY_C3, Key::pageDown},
        {KEY_IC, Key::insert},   {KEY_DC, Key::del},         {KEY_BACKSPACE, Key::backspace},
        {KEY_ENTER, Key::enter}, {KEY_BTAB, Key::shiftTab},
    };
    for (const Mapping& m : mappings) {
        if (m.code == code) {
            return Event::keyDown(m.key);
        }
    }
    if (code >= KEY_F(1) && code <= KEY_F(12)) {
        return Event::keyDown(static_cast<Key>(static_cast<int>(Key::f1) + code - KEY_F(1)));
    }
    return std::nullopt;
}

bool isPrintable(int c) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    const bool surrogate = c >= 0xD800 && c < 0xE000;
    return !control && !surrogate && c <= 0x10FFFF;
}

std::optional<Event> decodeCharacter(int c) {
    switch (c) {
    case '\t':
        return Event::keyDown(Key::tab);
    case '\n':
    case '\r':
        return Event::keyDown(Key::enter);
    case '\b':
    case 0x7F:
        return Event::keyDown(Key::backspace);
    case escapeCharacter:
        return Event::keyDown(Key::escape);
    default:
        break;
    }
    if (!isPrintable(c)) {
        return std::nullopt;
    }
    return characterKey(static_cast<char32_t>(c));
}

std::vector<Event> withAlt(std::optional<Event> event) {
    if (!event) {
        return {};
    }
    event->alt = true;
    return {*event};
}

std::vector<Event> plain(std::optional<Event> event) {
    return event ? std::vector<Event>{*event} : std::vector<Event>{};
}

// Bytes of a control sequence after "Esc [": parameters and intermediates,
// then one final byte.
bool isSequenceByte(int c) {
    return c >= 0x20 && c <= 0x3F;
}
bool isFinalByte(int c) {
    return c >= 0x40 && c <= 0x7E;
}

// The cursor keys as "Esc [" or "Esc O" and one letter, whichever keypad
// mode the terminal is in: after a stop and continue, or with a terminal
// description that knows only one of the two forms.
std::optional<Event> cursorKey(int finalByte) {
    switch (finalByte) {
    case 'A':
        return Event::keyDown(Key::up);
    case 'B':
        return Event::keyDown(Key::down);
    case 'C':
        return Event::keyDown(Key::right);
    case 'D':
        return Event::keyDown(Key::left);
    case 'H':
        return Event::keyDown(Key::home);
    case 'F':
        return Event::keyDown(Key::end);
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<Event> TerminalKeyDecoder::feed(KeyInput input) {
    if (input.isKeyCode) {
        const State before = state_;
        state_ = State::ground;
        // A recognised key right after an Esc was typed with Alt; an
        // unfinished sequence before it is dropped.
        return before == State::escape ? withAlt(decodeKeyCode(input.code))
                                       : plain(decodeKeyCode(input.code));
    }
    if (state_ != State::ground) {
        return feedInSequence(input.code);
    }
    if (input.code == escapeCharacter) {
        state_ = State::escape;
        return {};
    }
    return plain(decodeCharacter(input.code));
}

std::vector<Event> TerminalKeyDecoder::feedInSequence(int c) {
    switch (state_) {
    case State::escape:
        if (c == escapeCharacter) {
            // The first Esc stood alone; the second one waits.
            return {Event::keyDown(Key::escape)};
        }
        state_ = c == '[' ? State::csi : c == 'O' ? State::ss3 : State::ground;
        return state_ == State::ground ? withAlt(decodeCharacter(c)) : std::vector<Event>{};
    case State::csi:
    case State::ss3:
        if (const std::optional<Event> key = cursorKey(c)) {
            state_ = State::ground;
            return {*key};
        }
        if (state_ == State::csi && isSequenceByte(c)) {
            state_ = State::csiParameters;
            return {};
        }
        break;
    case State::csiParameters:
        if (isSequenceByte(c)) {
            return {};
        }
        break;
    case State::ground:
        break;
    }
    state_ = State::ground;
    if (isFinalByte(c)) {
        return {};
    }
    // Not part of a sequence after all: the sequence is dropped, the
    // character counts on its own.
    return feed(KeyInput::character(c));
}

std::vector<Event> TerminalKeyDecoder::idle() {
    const State before = state_;
    state_ = State::ground;
    switch (before) {
    case State::escape:
        return {Event::keyDown(Key::escape)};
    case State::csi:
        return withAlt(characterKey(U'['));
    case State::ss3:
        return withAlt(characterKey(U'O'));
    case State::csiParameters:
    case State::ground:
        break;
    }
    return {};
}
