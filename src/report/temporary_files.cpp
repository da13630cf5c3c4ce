#include "report/temporary_files.h"

#include "platform/process/ending_signals.h"

#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// Fixed room: the handler must not touch the heap.
constexpr int maxTemporaryFiles = 24;
char temporaryPaths[maxTemporaryFiles][PATH_MAX];
volatile std::sig_atomic_t handlersInstalled = 0;

// The ending signals as a set, but SIGXFSZ, which the report ignores: a
// file grown past its limit is a write that fails, reported as such.
sigset_t endingSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : endingSignals()) {
        if (signalNumber != SIGXFSZ) {
            sigaddset(&set, signalNumber);
        }
    }
    return set;
}

extern "C" void removeTemporariesAndEnd(int signalNumber) {
    for (char* path : temporaryPaths) {
        if (path[0] != '\0') {
            unlink(path);
        }
    }
    // Installed to reset itself: unblocked, the signal takes its default action.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signalNumber);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signalNumber);
}

void installHandlersOnce() {
    if (handlersInstalled != 0) {
        return;
    }
    handlersInstalled = 1;
    for (const int signalNumber : endingSignals()) {
        struct sigaction before {};
        if (signalNumber == SIGXFSZ || sigaction(signalNumber, nullptr, &before) != 0 ||
            before.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndEnd;
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        action.sa_mask = endingSignalSet();
        sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t set = endingSignalSet();
    sigprocmask(SIG_BLOCK, &set, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

bool noteTemporaryFile(const std::string& path) {
    if (path.size() >= PATH_MAX) {
        return false;
    }
    installHandlersOnce();
    const EndingSignalsHeld held;
    for (char* slot : temporaryPaths) {
        if (slot[0] == '\0') {
            std::memcpy(slot, path.c_str(), path.size() + 1);
            return true;
        }
    }
    return false;
}

void forgetTemporaryFile(const std::string& path) {
    const EndingSignalsHeld held;
    for (char* slot : temporaryPaths) {
        if (path == slot) {
            slot[0] = '\0';
        }
    }
}
