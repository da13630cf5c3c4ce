#include "platform/process/ending_signals.h"

#include <algorithm>
#include <csignal>
#include <iterator>

namespace {

// The signals whose default action does not end the process: it ignores
// them, stops or continues; SIGKILL and SIGSTOP cannot be caught at all.
constexpr int notEnding[] = {SIGCHLD, SIGURG,  SIGWINCH, SIGCONT, SIGSTOP,
                             SIGTSTP, SIGTTIN, SIGTTOU,  SIGKILL};

struct SignalList {
    int numbers[NSIG]{};
    std::size_t count = 0;
};

bool endsByDefault(int signalNumber) {
    return std::find(std::begin(notEnding), std::end(notEnding), signalNumber) ==
           std::end(notEnding);
}

// Every number below NSIG the system takes a handler for: the C library
// refuses those it keeps for itself.
SignalList listEndingSignals() {
    SignalList list;
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        struct sigaction current {};
        if (endsByDefault(signalNumber) && sigaction(signalNumber, nullptr, &current) == 0) {
            list.numbers[list.count++] = signalNumber;
        }
    }
    return list;
}

} // namespace

std::span<const int> endingSignals() {
    static const SignalList list = listEndingSignals();
    return {list.numbers, list.count};
}
