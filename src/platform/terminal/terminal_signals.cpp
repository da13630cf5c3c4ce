#include "platform/terminal/terminal_signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int fatalSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGABRT, SIGBUS,
                                SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM,
                                SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS};

// What the handlers use, filled before they are armed. Fixed arrays: the
// handlers must not touch the heap.
constexpr std::size_t sequenceRoom = 512;
struct Restore {
    int fd = -1;
    termios shellModes{};
    char leave[sequenceRoom]{};
    std::size_t leaveLength = 0;
    char enter[sequenceRoom]{};
    std::size_t enterLength = 0;
};
Restore restore;
volatile std::sig_atomic_t armed = 0;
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

void leaveTerminal() {
    writeAll(restore.leave, restore.leaveLength);
    tcsetattr(restore.fd, TCSANOW, &restore.shellModes);
}

extern "C" void endBySignal(int signalNumber) {
    if (armed != 0) {
        armed = 0;
        leaveTerminal();
    }
    // Installed to reset itself and not to block the signal: it arrives
    // again at once and takes its default action.
    raise(signalNumber);
}

void installStopHandler();

// Stops the process as SIGTSTP does without a handler; returns once it is
// continued.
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
    installStopHandler();
}

extern "C" void stopAndResume(int signalNumber) {
    const int savedErrno = errno;
    const bool wasArmed = armed != 0;
    termios programModes{};
    const bool haveProgramModes = wasArmed && tcgetattr(restore.fd, &programModes) == 0;
    if (wasArmed) {
        leaveTerminal();
    }
    stopNow(signalNumber);
    if (wasArmed && armed != 0) {
        if (haveProgramModes) {
            tcsetattr(restore.fd, TCSANOW, &programModes);
        }
        writeAll(restore.enter, restore.enterLength);
        stops = stops + 1;
    }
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

// Without SA_RESTART: a read that the stop interrupted returns, so that the
// program repaints at once when it is continued.
void installStopHandler() {
    struct sigaction action {};
    action.sa_handler = stopAndResume;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTSTP, &action, nullptr);
}

void installHandlersOnce() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    for (int signalNumber : fatalSignals) {
        if (!isIgnored(signalNumber)) {
            installFatalHandler(signalNumber);
        }
    }
    if (!isIgnored(SIGTSTP)) {
        installStopHandler();
    }
}

std::size_t copyCut(char* room, std::string_view text) {
    const std::size_t length = std::min(text.size(), sequenceRoom);
    if (length > 0) { // an empty text may have no data at all
        std::memcpy(room, text.data(), length);
    }
    return length;
}

} // namespace

std::span<const int> fatalTerminalSignals() {
    return fatalSignals;
}

void armTerminalSignals(int fd, const termios& shellModes, std::string_view leave,
                        std::string_view enter) {
    armed = 0;
    restore.fd = fd;
    restore.shellModes = shellModes;
    restore.leaveLength = copyCut(restore.leave, leave);
    restore.enterLength = copyCut(restore.enter, enter);
    installHandlersOnce();
    armed = 1;
}

void disarmTerminalSignals() {
    armed = 0;
}

unsigned long stopsSurvived() {
    return static_cast<unsigned long>(stops);
}
