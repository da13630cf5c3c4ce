#pragma once

#include <functional>

namespace gfx {

// A key typed into the graphics window, for the text dialogs that follow a film.
struct KeyPress {
    enum class Key {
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
    };
    Key key = Key::character;
    char32_t character = 0; // the character of Key::character (and of Alt+letter)
    bool alt = false;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

using KeySink = std::function<void(const KeyPress&)>;

// Installs where typed keys go (an empty function: they are dropped).
void setKeySink(KeySink sink);
// Hands a typed key to the installed sink.
void deliverKey(const KeyPress& key);

} // namespace gfx
