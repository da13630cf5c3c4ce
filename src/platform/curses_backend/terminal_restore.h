#pragma once

// Gives the terminal back as the shell had it on every way out of the
// program while curses has it: the ordinary end, exit() from anywhere
// (atexit), std::terminate, and every signal that ends or stops the process
// (see platform/terminal/terminal_signals.h). Giving it back means the
// shell's modes, the shell's screen (a terminal without an alternate screen
// is cleared), the mouse reports, keypad mode and attributes off and the
// cursor visible.

// Before curses takes the terminal on fd: remembers the shell's modes and
// from now on puts them back on every way out.
void guardTerminal(int fd);
// Curses has set the program's modes: from now on the program's screen is
// left as well, as this terminal needs it, and these modes and the screen
// come back whenever the process is continued after a stop.
void armTerminalRestore();
// Ends curses (endwin) and completes what it leaves undone; from then on the
// handlers leave the terminal alone. Does nothing when not armed.
void leaveCursesTerminal();
// Curses never took the terminal after all: the handlers leave it alone.
void disarmTerminalRestore();
