#pragma once

// Puts the terminal back into the state the shell gave it on every way out
// of the program while curses has it: normal exit (atexit), std::terminate,
// SIGHUP and SIGTERM; after either signal the process ends by that signal.
// Curses itself restores it on SIGINT (and on SIGTSTP); SIGHUP it leaves
// alone, so a hung-up or killed terminal window would otherwise keep raw
// mode and the alternate screen.

// Curses has the terminal now; installs the handlers on first use.
void armTerminalRestore();
// The terminal was restored in the ordinary way; the handlers do nothing.
void disarmTerminalRestore();
