#pragma once

#include "platform/tui/geometry.h"

// Key codes of the keys the dialogs react to; printable keys carry their
// character instead (code Key::printable).
enum class Key {
    none,
    printable,
    enter,
    escape,
    tab,
    shiftTab,
    backspace,
    left,
    right,
    up,
    down,
    home,
    end,
    pageUp,
    pageDown,
    insert,
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

// quit: the user asked to end the program, by a way that works whatever
// dialog is open (Application::execView).
enum class EventKind { nothing, keyDown, mouseDown, mouseUp, command, quit };

// Event button bits of the mouse buttons.
inline constexpr int leftButton = 1;
inline constexpr int rightButton = 2;
inline constexpr int middleButton = 4;

// Standard commands that end dialogs.
inline constexpr int cmOk = 10;
inline constexpr int cmCancel = 11;
inline constexpr int cmYes = 12;

struct Event {
    EventKind kind = EventKind::nothing;
    // keyDown
    Key key = Key::none;
    char32_t character = 0; // for Key::printable (and the letter of an Alt combination)
    bool alt = false;
    // mouseDown / mouseUp: position in screen cells (0..79, 0..24) and the
    // button pressed or released (leftButton, rightButton, middleButton)
    Point where;
    int buttons = 0;
    // command
    int command = 0;

    static Event keyDown(Key k) {
        Event e;
        e.kind = EventKind::keyDown;
        e.key = k;
        return e;
    }
    static Event printableKey(char32_t c, bool alt = false) {
        Event e;
        e.kind = EventKind::keyDown;
        e.key = Key::printable;
        e.character = c;
        e.alt = alt;
        return e;
    }
    static Event mouse(EventKind kind, Point where, int buttons = leftButton) {
        Event e;
        e.kind = kind;
        e.where = where;
        e.buttons = buttons;
        return e;
    }
    static Event quit() {
        Event e;
        e.kind = EventKind::quit;
        return e;
    }
    static Event commandEvent(int command) {
        Event e;
        e.kind = EventKind::command;
        e.command = command;
        return e;
    }
    // Marks the event as handled.
    void clear() { kind = EventKind::nothing; }
};
