/*
 * Parses terminal output byte by byte with a small state machine and records which modes it
 * switches. Ordinary bytes only mark the screen as printed on, while ESC leads into control
 * sequences, OSC strings or character set choices. A control sequence collects its parameters
 * until its final byte, which then updates the mode map and the screen flags. The queries read
 * that record, and leftOn turns it into a readable list.
 */
#include "terminal_state_tracker.h"

#include <sstream>

namespace {

constexpr unsigned char escape = 0x1B;
constexpr int alternateScreenModes[] = {47, 1047, 1049};
constexpr int mouseModes[] = {9, 1000, 1001, 1002, 1003, 1005, 1006, 1015};
constexpr int cursorKeysMode = 1;
constexpr int cursorVisibleMode = 25;

} // namespace

// The state lives in the object, so a sequence may be split between two calls at any byte.
void TerminalStateTracker::feed(std::string_view bytes) {
    for (char c : bytes) {
        feedByte(static_cast<unsigned char>(c));
    }
}

void TerminalStateTracker::feedByte(unsigned char c) {
    // ESC abandons an unfinished sequence and starts a new one. Within an OSC string the case
    // below takes it, and the backslash of the terminator then leads back to ground without
    // counting as printed.
    if (c == escape && state_ != State::osc) {
        state_ = State::escape;
        return;
    }
    switch (state_) {
    case State::ground:
        if (c >= 0x20 && c != 0x7F) {
            printedSinceClear_ = true;
            homed_ = false;
        }
        return;
    case State::escape:
        // Set first, so that an unrecognised byte after ESC simply ends the sequence.
        state_ = State::ground;
        if (c == '[') {
            state_ = State::csi;
            parameters_.clear();
        } else if (c == ']') {
            state_ = State::osc;
        } else if (c == '(' || c == ')') {
            state_ = State::charset;
        } else if (c == '=' || c == '>') {
            keypadApplication_ = c == '=';
        } else if (c == 'c') {
            *this = TerminalStateTracker(); // full reset
        }
        return;
    case State::csi:
        // For "ESC [ ? 1049 h" the parameters become "?1049" and h is the final byte.
        if (c >= 0x40 && c <= 0x7E) {
            state_ = State::ground;
            endControlSequence(c);
        } else {
            parameters_ += static_cast<char>(c);
        }
        return;
    case State::osc:
        if (c == 0x07 || c == escape) { // BEL, or ESC of the string terminator
            state_ = c == escape ? State::escape : State::ground;
        }
        return;
    case State::charset:
        // Swallows the byte that names the set, so the B of "ESC ( B" does not count as printed
        // text.
        state_ = State::ground;
        return;
    }
}

void TerminalStateTracker::endControlSequence(unsigned char finalByte) {
    // Kept because the next line overwrites homed_: an erase to the end of the screen clears
    // everything only directly after a move home.
    const bool wasHomed = homed_;
    homed_ = finalByte == 'H' && (parameters_.empty() || parameters_ == "1;1");
    if (finalByte == 'J' && (parameters_ == "2" || parameters_ == "3" ||
                             (wasHomed && (parameters_.empty() || parameters_ == "0")))) {
        printedSinceClear_ = false;
        return;
    }
    if ((finalByte != 'h' && finalByte != 'l') || parameters_.empty() || parameters_[0] != '?') {
        return;
    }
    std::istringstream numbers(parameters_.substr(1));
    std::string number;
    while (std::getline(numbers, number, ';')) {
        // One sequence may switch several modes: "?1000;1006h" sets both. Empty or non-numeric
        // parts are skipped, since std::stoi would throw on them.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const int mode = std::stoi(number);
        modes_[mode] = finalByte == 'h';
        for (int alternate : alternateScreenModes) {
            everOnAlternate_ = everOnAlternate_ || (mode == alternate && finalByte == 'h');
        }
    }
}

bool TerminalStateTracker::isSet(int privateMode) const {
    const auto found = modes_.find(privateMode);
    return found != modes_.end() && found->second;
}

std::string TerminalStateTracker::leftOn() const {
    std::string on;
    for (int mode : alternateScreenModes) {
        on += isSet(mode) ? " alternate screen (" + std::to_string(mode) + ")" : "";
    }
    for (int mode : mouseModes) {
        on += isSet(mode) ? " mouse reports (" + std::to_string(mode) + ")" : "";
    }
    on += isSet(cursorKeysMode) ? " cursor keys in application mode" : "";
    // The cursor is visible by default, so here a missing entry means nothing is left over and
    // only an explicit reset counts.
    const auto cursor = modes_.find(cursorVisibleMode);
    on += cursor != modes_.end() && !cursor->second ? " cursor hidden" : "";
    on += keypadApplication_ ? " keypad in application mode" : "";
    return on;
}
