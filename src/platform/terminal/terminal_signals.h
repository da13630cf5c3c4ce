#pragma once

#include <csignal>
#include <span>
#include <string_view>
#include <termios.h>

// Gives the terminal back to the shell when a signal ends or stops the
// process, from the signal handler itself: it only writes bytes prepared in
// advance and sets the saved modes, so it needs neither the heap nor stdio
// nor curses, whatever the process was doing when the signal came.
//
// A signal that ends the process (endingSignals()) then ends the process by that same
// signal, with its default action (status 128+n, a core where the signal
// leaves one). A stop (Ctrl+Z, SIGTTIN, SIGTTOU) stops it as usual. Whenever
// the process is continued (SIGCONT, also after a SIGSTOP, which no handler
// sees) the program's modes and screen come back, and stopsSurvived() counts
// up so that whoever draws can repaint. While the process is in the
// background of its terminal the handlers leave the terminal to whoever has
// it. Signals ignored when the handlers are installed stay ignored.

// Installs the handlers (the first time) and arms them for the terminal on
// fd: leave is written and shellModes set when a signal comes, enter written
// and the terminal's modes of now set again when the process is continued.
// Texts longer than the room kept for them are cut.
void armTerminalSignals(int fd, const termios& shellModes, std::string_view leave,
                        std::string_view enter);
// The terminal is the shell's again: the handlers only end or stop the process.
void disarmTerminalSignals();

// Holds the stops and the continue back while it lives, so that giving the
// terminal back for good and disarming happen as one: a continue in between
// would take the terminal again. Fatal signals still come through.
class JobControlHold {
  public:
    JobControlHold();
    ~JobControlHold();
    JobControlHold(const JobControlHold&) = delete;
    JobControlHold& operator=(const JobControlHold&) = delete;

  private:
    sigset_t before_;
};

// How many times the process was continued after a stop while armed.
unsigned long stopsSurvived();
