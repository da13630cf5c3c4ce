#pragma once

#include <span>
#include <string_view>
#include <termios.h>

// Gives the terminal back to the shell when a signal ends or stops the
// process, from the signal handler itself: it only writes bytes prepared in
// advance and sets the saved modes, so it needs neither the heap nor stdio
// nor curses, whatever the process was doing when the signal came.
//
// A fatal signal (fatalTerminalSignals()) then ends the process by that same
// signal, with its default action (status 128+n, a core where the signal
// leaves one). A stop (Ctrl+Z) stops it as usual; when it is continued the
// program's modes and screen come back, and stopsSurvived() counts up so
// that whoever draws can repaint. Signals ignored when the handlers are
// installed stay ignored.

// The signals whose default action ends the process.
std::span<const int> fatalTerminalSignals();

// Installs the handlers (the first time) and arms them for the terminal on
// fd: leave is written and shellModes set when a signal comes, enter written
// after a stop. Texts longer than the room kept for them are cut.
void armTerminalSignals(int fd, const termios& shellModes, std::string_view leave,
                        std::string_view enter);
// The terminal is the shell's again: the handlers only end or stop the process.
void disarmTerminalSignals();

// How many times the process was continued after a stop while armed.
unsigned long stopsSurvived();
