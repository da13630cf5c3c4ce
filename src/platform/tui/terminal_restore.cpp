#include "platform/tui/terminal_restore.h"

#include "platform/terminal/curses_include.h"

#include <csignal>
#include <cstdlib>
#include <exception>

namespace {

// Read by the signal handler: only a lock-free flag.
volatile std::sig_atomic_t terminalInUse = 0;
std::terminate_handler previousTerminate = nullptr;

void restoreIfInUse() {
    if (terminalInUse != 0) {
        terminalInUse = 0;
        endwin();
    }
}

void restoreAtExit() {
    restoreIfInUse();
}

[[noreturn]] void restoreOnTerminate() {
    restoreIfInUse();
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

// Restores the terminal, then lets the signal end the process as it would
// have without us, so the parent sees the conventional status.
extern "C" void restoreAndRaise(int signalNumber) {
    restoreIfInUse();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void installRestoreAndRaise(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = restoreAndRaise;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

void installHangupHandler() {
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    if (current.sa_handler != SIG_DFL) {
        return; // ignored (nohup) or handled by someone else: leave it so
    }
    installRestoreAndRaise(SIGHUP);
}

// Curses catches SIGTERM itself, restores the terminal and exits with status
// 1, so a parent could not tell the program was terminated. Ours ends by the
// signal instead. An ignored SIGTERM stays ignored (curses then left it alone).
void installTerminationHandler() {
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    if (current.sa_handler == SIG_IGN) {
        return;
    }
    installRestoreAndRaise(SIGTERM);
}

void installHandlersOnce() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    std::atexit(restoreAtExit);
    previousTerminate = std::set_terminate(restoreOnTerminate);
    installHangupHandler();
    installTerminationHandler();
}

} // namespace

void armTerminalRestore() {
    installHandlersOnce();
    terminalInUse = 1;
}

void disarmTerminalRestore() {
    terminalInUse = 0;
}
