#include "platform/film/film.h"

#include "platform/clock/clock.h"
#include "platform/display/headless_device.h"

namespace gfx {

Film::Film(FilmHost& host, DeviceOpener openDevice)
    : openDevice_(std::move(openDevice)), parts_(std::make_unique<FilmParts>(host)),
      player_(*parts_) {}

Film::~Film() {
    leaveGraphicsMode();
}

void Film::enterGraphicsMode() {
    parts_->canvas.resetState();
    parts_->canvas.clear();
    if (!parts_->device && openDevice_) {
        parts_->device = openDevice_(parts_->picture);
    }
    if (!parts_->device) {
        parts_->device = std::make_unique<HeadlessDevice>();
    }
    parts_->pacer.start(currentClock().nowMicros());
    parts_->sound.start();
    player_.start();
    parts_->device->drawn();
}

void Film::leaveGraphicsMode() {
    if (!parts_->device) {
        return;
    }
    player_.takeLastInput();
    player_.stop();
    parts_->device->close();
    parts_->device.reset();
}

void Film::delay(unsigned ms) {
    Clock& clock = currentClock();
    if (!parts_->device) {
        clock.delayMs(ms);
        return;
    }
    parts_->pacer.waitDeadline(ms, clock.nowMicros());
    player_.endStep(); // a held film stands here
    const std::int64_t deadline = parts_->pacer.deadline();
    if (ms > 0 || deadline > clock.nowMicros()) {
        player_.sleep(deadline, ms > 0);
        player_.finishWait();
    }
}

void Film::markStep() {
    if (parts_->device) {
        player_.endStep();
    }
}

void Film::tone(int hz, int durationMicros) {
    if (!parts_->device) {
        return;
    }
    const std::int64_t now = currentClock().nowMicros();
    if (auto tone = parts_->sound.tone(hz, durationMicros, parts_->pacer.speed(), now)) {
        parts_->device->tone(*tone);
    }
}

const char* Film::deviceName() const {
    return parts_->device ? parts_->device->name() : "";
}

void Film::setSpeed(int exponent) {
    parts_->pacer.setSpeed(exponent, currentClock().nowMicros());
}

} // namespace gfx
