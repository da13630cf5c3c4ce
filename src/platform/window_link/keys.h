#pragma once

#include <cstdint>

// The keys of a film's window, as its process reads them and the program
// takes them: the one list of them, for both sides of the socket.
namespace windowlink {

enum class KeyCode : std::uint8_t {
    character, // a printable character
    enter,
    escape,
    tab,
    shiftTab,
    up,
    down,
    left,
    right,
    space,
    backspace,
    f11,
};

inline constexpr KeyCode lastKeyCode = KeyCode::f11;

struct KeyPress {
    KeyCode key = KeyCode::character;
    char32_t character = 0; // of KeyCode::character, and of Alt+letter
    bool alt = false;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

} // namespace windowlink
