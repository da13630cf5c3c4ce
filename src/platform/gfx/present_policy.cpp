#include "platform/gfx/present_policy.h"

#include "platform/clock/clock.h"
#include "platform/gfx/film_controls.h"

#include <algorithm>

namespace gfx {

void PresentPolicy::start() {
    changed_ = true;
    presentedOnce_ = false;
}

void PresentPolicy::drawn(std::int64_t now) {
    changed_ = true;
    presentIfDue(now);
}

void PresentPolicy::sleepUntil(std::int64_t deadline, bool presentFirst) {
    Clock& clock = currentClock();
    // A wait the program asked for shows the picture first, but within the
    // frame limit: presenting costs milliseconds, and many films wait only
    // 2 to 5 ms between their steps.
    if (presentFirst) {
        presentIfDue(clock.nowMicros());
    }
    for (std::int64_t now = clock.nowMicros(); now < deadline; now = clock.nowMicros()) {
        const std::int64_t slice = filmHeld() ? heldSliceMicros : sleepSliceMicros;
        clock.sleepUntilMicros(std::min(deadline, now + slice));
        pollFilmInput();
        if (presenter_.pumpEvents()) {
            changed_ = true;
        }
        presentIfDue(clock.nowMicros());
        if (filmWantsControl()) {
            return; // a film key or a new status: the film acts on it first
        }
    }
}

void PresentPolicy::presentIfDue(std::int64_t now) {
    if (changed_ && (!presentedOnce_ || now - lastPresent_ >= frameMicros)) {
        present(now);
    }
}

void PresentPolicy::present(std::int64_t now) {
    presenter_.present(buffer_);
    changed_ = false;
    presentedOnce_ = true;
    lastPresent_ = now;
    if (presenter_.pumpEvents()) {
        changed_ = true;
    }
}

} // namespace gfx
