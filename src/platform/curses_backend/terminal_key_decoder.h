#pragma once

#include "platform/tui/event.h"

#include <vector>

// One result of curses' get_wch: a character, or a key code (KEY_...).
struct KeyInput {
    bool isKeyCode = false;
    int code = 0;

    static KeyInput character(int c) { return {false, c}; }
    static KeyInput keyCode(int k) { return {true, k}; }
};

// Turns the inputs curses delivers into key events. Curses recognises the
// keys its terminal description knows; what is left arrives as characters:
// an Esc followed at once by a key is that key with Alt, an Esc alone is the
// Esc key, the cursor keys in either keypad mode ("Esc [ A", "Esc O A" ...)
// are cursor keys, and the rest of an escape sequence curses did not
// recognise is dropped, so that none of its letters is taken for a typed
// one. Inputs without a meaning give no event.
class TerminalKeyDecoder {
  public:
    // Decodes one input; returns the events it completes.
    std::vector<Event> feed(KeyInput input);
    // No further input followed at once: completes what was waiting.
    std::vector<Event> idle();
    // Whether an Esc or an unfinished sequence waits for the next input.
    bool waiting() const { return state_ != State::ground; }

  private:
    enum class State { ground, escape, csi, csiParameters, ss3 };

    std::vector<Event> feedInSequence(int c);
    State state_ = State::ground;
};
