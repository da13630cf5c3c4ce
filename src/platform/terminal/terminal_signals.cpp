#include "platform/terminal/terminal_signals.h"

#include "platform/process/ending_signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace {

// The stops a handler sees.
constexpr int stopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// What the handlers use, filled before they are armed. Fixed arrays: the
// handlers must not touch the heap.
constexpr std::size_t sequenceRoom = 512;
struct Restore {
    int fd = -1;
    termios shellModes{};
    termios programModes{};
    char leave[sequenceRoom]{};
    std::size_t leaveLength = 0;
    char enter[sequenceRoom]{};
    std::size_t enterLength = 0;
};
Restore restore;
volatile std::sig_atomic_t armed = 0;
// The shell's modes and screen are on the terminal while the process lives.
volatile std::sig_atomic_t givenBack = 0;
volatile std::sig_atomic_t stops = 0;

void writeAll(const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(restore.fd, bytes, length);
        if (written > 0) {
            bytes += written;
            length -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            return; // the terminal is gone: nothing more to give back
        }
    }
}

// Whether the job was put in the background: another process group has the
// terminal, and whatever it shows is that group's. A terminal that is not
// the process's controlling terminal has no such owner.
bool inBackground() {
    const pid_t foreground = tcgetpgrp(restore.fd);
    return foreground > 0 && foreground != getpgrp();
}

bool ownsTerminal() {
    return armed != 0 && !inBackground();
}

void leaveTerminal() {
    writeAll(restore.leave, restore.leaveLength);
    tcsetattr(restore.fd, TCSANOW, &restore.shellModes);
    givenBack = 1;
}

// The program's modes and screen again, whatever the shell left on the
// terminal; whoever draws repaints.
void takeTerminalBack() {
    if (!ownsTerminal()) {
        return;
    }
    tcsetattr(restore.fd, TCSANOW, &restore.programModes);
    writeAll(restore.enter, restore.enterLength);
    givenBack = 0;
    stops = stops + 1;
}

extern "C" void endBySignal(int signalNumber) {
    if (ownsTerminal()) {
        armed = 0;
        leaveTerminal();
    }
    // Installed to reset itself and not to block the signal: it arrives
    // again at once and takes its default action.
    raise(signalNumber);
}

// The stops and the continue, held back while a handler of one of them
// runs, so that they come one after the other.
sigset_t jobControlSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signalNumber : stopSignals) {
        sigaddset(&signals, signalNumber);
    }
    sigaddset(&signals, SIGCONT);
    return signals;
}

// Without SA_RESTART: a read that the stop or the continue interrupted
// returns, so that the program repaints at once.
void installJobControlHandler(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = jobControlSignals();
    action.sa_flags = 0;
    sigaction(signalNumber, &action, nullptr);
}

extern "C" void stopAndResume(int signalNumber);

// Stops the process as the signal does without a handler; returns once it
// is continued, or at once where the system does not stop it.
void stopNow(int signalNumber) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signalNumber, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    sigset_t before;
    sigprocmask(SIG_UNBLOCK, &only, &before);
    raise(signalNumber);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    installJobControlHandler(signalNumber, stopAndResume);
}

// A stop removes a SIGCONT that waits, so one that waits now continued the
// process after the stop; its handler takes the terminal back.
bool continueWaiting() {
    sigset_t waiting;
    sigemptyset(&waiting);
    sigpending(&waiting);
    return sigismember(&waiting, SIGCONT) == 1;
}

extern "C" void stopAndResume(int signalNumber) {
    const int savedErrno = errno;
    if (ownsTerminal() && givenBack == 0) {
        termios programModes{};
        if (tcgetattr(restore.fd, &programModes) == 0) {
            restore.programModes = programModes;
        }
        leaveTerminal();
    }
    stopNow(signalNumber);
    if (!continueWaiting()) {
        takeTerminalBack(); // not stopped: a process group without a shell to continue it
    }
    errno = savedErrno;
}

extern "C" void resumeAfterStop(int) {
    const int savedErrno = errno;
    takeTerminalBack();
    errno = savedErrno;
}

bool isIgnored(int signalNumber) {
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN;
}

void installFatalHandler(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = endBySignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigaction(signalNumber, &action, nullptr);
}

void installHandlersOnce() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    for (int signalNumber : endingSignals()) {
        if (!isIgnored(signalNumber)) {
            installFatalHandler(signalNumber);
        }
    }
    for (int signalNumber : stopSignals) {
        if (!isIgnored(signalNumber)) {
            installJobControlHandler(signalNumber, stopAndResume);
        }
    }
    // Even where SIGCONT is ignored: the process is continued all the same.
    installJobControlHandler(SIGCONT, resumeAfterStop);
}

std::size_t copyCut(char* room, std::string_view text) {
    const std::size_t length = std::min(text.size(), sequenceRoom);
    if (length > 0) { // an empty text may have no data at all
        std::memcpy(room, text.data(), length);
    }
    return length;
}

} // namespace

void armTerminalSignals(int fd, const termios& shellModes, std::string_view leave,
                        std::string_view enter) {
    const JobControlHold hold;
    armed = 0;
    restore.fd = fd;
    restore.shellModes = shellModes;
    if (tcgetattr(fd, &restore.programModes) != 0) {
        restore.programModes = shellModes;
    }
    restore.leaveLength = copyCut(restore.leave, leave);
    restore.enterLength = copyCut(restore.enter, enter);
    givenBack = 0;
    installHandlersOnce();
    armed = 1;
}

void disarmTerminalSignals() {
    armed = 0;
}

JobControlHold::JobControlHold() {
    const sigset_t jobControl = jobControlSignals();
    sigprocmask(SIG_BLOCK, &jobControl, &before_);
}

JobControlHold::~JobControlHold() {
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

unsigned long stopsSurvived() {
    return static_cast<unsigned long>(stops);
}
