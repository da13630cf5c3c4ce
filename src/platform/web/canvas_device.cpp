/*
 * Connects the drawing device to a web page: policy_ decides on presenting and waiting, while
 * status, tones and terminal input go through the page functions. policy_ exists only from open to
 * close, so drawn and sleepUntil must be called between them.
 */
#include "platform/web/canvas_device.h"

#include "platform/clock/clock.h"
#include "platform/web/page_bridge.h"

bool CanvasDevice::open(const gfx::FrameBuffer& buffer) {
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

gfx::DeviceInput CanvasDevice::sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                                          int hostInputFd) {
    gfx::DeviceInput input;
    input.hostInput =
        policy_->sleepUntil(deadlineMicros, presentFirst, hostInputFd) || page::hasTerminalInput();
    return input;
}

void CanvasDevice::showStatus(const gfx::FilmStatus& status) {
    page::showFilmStatus(gfx::statusLine(status));
}

void CanvasDevice::tone(const gfx::ToneRequest& tone) {
    // Each tone replaces the fault, so a success clears an earlier one.
    soundFault_ = page::playTone(tone.hz, tone.durationMicros) ? gfx::SoundFault::none
                                                               : gfx::SoundFault::noAudioDevice;
}
