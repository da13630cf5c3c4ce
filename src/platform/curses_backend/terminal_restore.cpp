/*
 * Keeps the shell's terminal modes and hands them, with the sequences for leaving and re-entering
 * the screen, to the signal handlers. Guarding comes first, then arming once curses has its modes;
 * the destructor, exit and terminate paths all meet in leaveCursesTerminal, where cursesArmed lets
 * only the first call act.
 */
#include "platform/curses_backend/terminal_restore.h"

#include "platform/terminal/curses_include.h"
#include "platform/terminal/terminal_sequences.h"
#include "platform/terminal/terminal_signals.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

int terminalFd = -1;
termios shellModes{};
bool guarded = false;
bool cursesArmed = false;
std::string clearAfterEndwin;
std::terminate_handler previousTerminate = nullptr;

// write may take only part of the bytes, so the loop goes on from what is done; an error ends it
// quietly.
void writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(terminalFd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

void restoreAtExit() {
    leaveCursesTerminal();
}

// Restores first, so that whatever the previous handler prints lands on the shell's screen.
[[noreturn]] void restoreOnTerminate() {
    leaveCursesTerminal();
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    std::abort();
}

void installExitHandlersOnce() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    std::atexit(restoreAtExit);
    previousTerminate = std::set_terminate(restoreOnTerminate);
}

} // namespace

void guardTerminal(int fd) {
    // On failure guarded stays false, which turns armTerminalRestore into a no-op too.
    if (tcgetattr(fd, &shellModes) != 0) {
        return;
    }
    terminalFd = fd;
    guarded = true;
    installExitHandlersOnce();
    // Both sequences are empty because curses has not touched the screen yet; only the modes need
    // restoring.
    armTerminalSignals(fd, shellModes, {}, {});
}

void armTerminalRestore() {
    if (!guarded) {
        return;
    }
    const TerminalSequences sequences = composeTerminalSequences(cursesCapabilities());
    clearAfterEndwin = sequences.clearAfterEndwin;
    cursesArmed = true;
    armTerminalSignals(terminalFd, shellModes, sequences.leave, sequences.enter);
}

void leaveCursesTerminal() {
    if (!cursesArmed) {
        return;
    }
    // Cleared before the work starts, so the atexit run after a normal end finds nothing left to
    // do.
    cursesArmed = false;
    const JobControlHold hold;
    endwin();
    writeAll(clearAfterEndwin);
    // TCSADRAIN lets the output written above reach the terminal before the modes change.
    tcsetattr(terminalFd, TCSADRAIN, &shellModes);
    // Only now: a signal up to here still gives everything back.
    disarmTerminalRestore();
}

void disarmTerminalRestore() {
    disarmTerminalSignals();
}
