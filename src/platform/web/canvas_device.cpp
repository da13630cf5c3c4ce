#include "platform/web/canvas_device.h"

#include "platform/clock/clock.h"
#include "platform/gfx/film_sound.h"
#include "platform/web/page_bridge.h"

bool CanvasDevice::open(const gfx::FrameBuffer& buffer) {
    buffer_ = &buffer;
    policy_.emplace(presenter_, buffer);
    policy_->start();
    return true;
}

void CanvasDevice::close() {
    policy_.reset();
    page::showFilmStatus("");
    page::hidePicture();
}

void CanvasDevice::drawn() {
    policy_->drawn(currentClock().nowMicros());
}

void CanvasDevice::sleepUntil(std::int64_t deadlineMicros, bool presentFirst) {
    policy_->sleepUntil(deadlineMicros, presentFirst);
}

void CanvasDevice::showStatus(const gfx::FilmStatus& status) {
    page::showFilmStatus(gfx::statusLine(status));
}

void CanvasDevice::tone(const gfx::ToneRequest& tone) {
    if (!page::playTone(tone.hz, tone.durationMicros)) {
        gfx::reportSoundFault(gfx::SoundFault::noAudioDevice);
    }
}
