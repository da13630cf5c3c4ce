#include "platform/tui/terminal_restore.h"

#include "platform/tui/curses_include.h"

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
extern "C" void restoreOnHangup(int signalNumber) {
    restoreIfInUse();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void installHangupHandler() {
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    if (current.sa_handler != SIG_DFL) {
        return; // ignored (nohup) or handled by someone else: leave it so
    }
    struct sigaction action {};
    action.sa_handler = restoreOnHangup;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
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
}

} // namespace

void armTerminalRestore() {
    installHandlersOnce();
    terminalInUse = 1;
}

void disarmTerminalRestore() {
    terminalInUse = 0;
}
