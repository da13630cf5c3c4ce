#include "app/film_keys.h"

Event toKeyEvent(const gfx::KeyPress& key) {
    using K = gfx::KeyPress::Key;
    switch (key.key) {
    case K::character:
        return Event::printableKey(key.character, key.alt);
    case K::space:
        return Event::printableKey(U' ', key.alt);
    case K::enter:
        return Event::keyDown(Key::enter);
    case K::escape:
        return Event::keyDown(Key::escape);
    case K::tab:
        return Event::keyDown(Key::tab);
    case K::shiftTab:
        return Event::keyDown(Key::shiftTab);
    case K::up:
        return Event::keyDown(Key::up);
    case K::down:
        return Event::keyDown(Key::down);
    case K::left:
        return Event::keyDown(Key::left);
    case K::right:
        return Event::keyDown(Key::right);
    case K::backspace:
        return Event::keyDown(Key::backspace);
    }
    return {};
}
