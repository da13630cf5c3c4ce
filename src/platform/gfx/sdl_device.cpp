/*
 * Joins an SDL window to a present policy that decides when the buffer is shown. Drawing calls,
 * sleeps and status lines need a successful open first, since they use both without a check.
 */
#include "platform/gfx/sdl_device.h"

#include "platform/clock/clock.h"

namespace gfx {

bool SdlDevice::open(const FrameBuffer& buffer) {
    window_ = SdlWindow::open();
    if (!window_) {
        return false;
    }
    policy_.emplace(*window_, buffer);
    policy_->start();
    return true;
}

void SdlDevice::close() {
    // The policy holds a reference to the window, so it must go first.
    policy_.reset();
    window_.reset();
}

void SdlDevice::drawn() {
    policy_->drawn(currentClock().nowMicros());
}

void SdlDevice::sleepUntil(std::int64_t deadlineMicros, bool presentFirst) {
    policy_->sleepUntil(deadlineMicros, presentFirst);
}

void SdlDevice::showStatus(const FilmStatus& status) {
    window_->setTitle(statusLine(status));
}

} // namespace gfx
