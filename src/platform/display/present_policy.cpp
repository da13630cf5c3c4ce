#include "platform/display/present_policy.h"

#include "platform/clock/clock.h"

#include <algorithm>

namespace gfx {

void PresentPolicy::start() {
    changed_ = true;
    lastPresent_ = currentClock().nowMicros() - (frameMicros - firstFrameMicros);
}

void PresentPolicy::switchTo(Presenter& presenter, const FrameBuffer& buffer) {
    presenter_ = &presenter;
    buffer_ = &buffer;
    changed_ = true;
}

void PresentPolicy::drawn(std::int64_t now) {
    changed_ = true;
    presentIfDue(now);
}

bool PresentPolicy::sleepUntil(std::int64_t deadline, bool presentFirst, int hostInputFd) {
    Clock& clock = currentClock();
    // A wait the program asked for shows the picture first, but within the
    // frame limit: presenting costs milliseconds, and many films wait only
    // 2 to 5 ms between their steps.
    if (presentFirst) {
        presentIfDue(clock.nowMicros());
    }
    for (std::int64_t now = clock.nowMicros(); now < deadline; now = clock.nowMicros()) {
        WatchedDescriptor watched[] = {{hostInputFd, false, false}, presenter_->watched()};
        const bool woken = clock.waitForAny(watched, wakeAt(now, deadline));
        const bool hostInput = watched[0].ready || (woken && !watched[1].ready);
        if (watched[1].ready || hostInput || watched[1].fd < 0 ||
            clock.nowMicros() >= presenter_->pumpBy()) {
            changed_ = presenter_->pumpEvents() || changed_;
        }
        presentIfDue(clock.nowMicros());
        if (hostInput || presenter_->hasInput() || presenter_->gone()) {
            return hostInput; // a key: the film acts on it first
        }
    }
    return false;
}

// The deadline, or earlier the next frame if a change waits for it, or the
// time the presenter must look at its display.
std::int64_t PresentPolicy::wakeAt(std::int64_t now, std::int64_t deadline) const {
    const std::int64_t frame = changed_ ? nextFrame(now) : neverMicros;
    return std::min({deadline, frame, presenter_->pumpBy()});
}

void PresentPolicy::presentIfDue(std::int64_t now) {
    if (changed_ && now - lastPresent_ >= frameMicros) {
        present(now);
    }
}

std::int64_t PresentPolicy::nextFrame(std::int64_t now) const {
    return lastPresent_ + ((now - lastPresent_) / frameMicros + 1) * frameMicros;
}

void PresentPolicy::present(std::int64_t now) {
    presenter_->present(*buffer_);
    changed_ = false;
    lastPresent_ = now;
}

} // namespace gfx
