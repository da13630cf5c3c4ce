#pragma once

#include <string>

// The terminal's own strings for what the program switches on while it has
// the terminal; empty where the terminal has none.
struct TerminalCapabilities {
    std::string exitAttributes; // sgr0
    std::string mouseOn;        // mouse reports on, as curses switches them on
    std::string mouseOff;
    std::string keypadTransmit; // smkx: cursor keys in application mode
    std::string keypadLocal;    // rmkx
    std::string cursorNormal;   // cnorm
    std::string enterAlternate; // smcup
    std::string exitAlternate;  // rmcup
    std::string clearScreen;    // clear
};

// The bytes that give the terminal back to the shell at once (from a signal
// handler, where curses cannot be used) and those that take it again after
// the process was continued. Padding is dropped: nothing may wait there.
struct TerminalSequences {
    std::string leave; // attributes, mouse, keypad and cursor back; the shell's screen back
    std::string enter; // the program's screen, keypad mode and mouse reports again
    // Without an alternate screen leave clears the screen instead, so that
    // the last picture does not stay under the shell's prompt; curses' own
    // way out (endwin) does not, so it is followed by clearAfterEndwin.
    bool alternateScreen = false;
    std::string clearAfterEndwin;
};

TerminalSequences composeTerminalSequences(const TerminalCapabilities& capabilities);

// A capability string without its padding ("$<5>", "$<2*/>").
std::string withoutPadding(const std::string& capability);

// The capabilities of the terminal description curses has loaded.
TerminalCapabilities cursesCapabilities();
