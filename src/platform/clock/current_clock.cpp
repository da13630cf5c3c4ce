/*
 * Hands out the installed clock, or the system clock while none is installed. Only the pointer is
 * kept, so an installed clock must outlive its installation.
 */
#include "platform/clock/clock.h"
#include "platform/clock/system_clock.h"

namespace {
SystemClock systemClock;
Clock* installed = nullptr;
} // namespace

Clock& currentClock() {
    return installed ? *installed : systemClock;
}

Clock* installClock(Clock* clock) {
    Clock* const previous = installed;
    installed = clock;
    return previous;
}
