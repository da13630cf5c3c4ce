/*
 * Runs one film from entering graphics mode to leaving it. A drawing call changes the canvas and
 * then tells the device; a mark may also sleep for its cost. The open device doubles as the
 * graphics mode flag: without it the picture still changes, but nothing is shown or charged.
 * Sleeps and step ends are followed by endIfAsked, which on an end request closes the device and
 * sets ended_, so that later delays return at once.
 */
#include "platform/film/film.h"

#include "platform/clock/clock.h"
#include "platform/display/headless_device.h"

namespace gfx {

// player_ is built on *parts_, so parts_ must stay declared before it.
Film::Film(FilmHost& host, DeviceOpener openDevice)
    : openDevice_(std::move(openDevice)), parts_(std::make_unique<FilmParts>(host)),
      player_(*parts_) {}

Film::~Film() {
    // Closes the device while the picture it shows still exists.
    leaveGraphicsMode();
}

void Film::enterGraphicsMode() {
    if (ended_) {
        return;
    }
    parts_->canvas.resetState();
    parts_->canvas.clear();
    if (!parts_->device && openDevice_) {
        parts_->device = openDevice_(parts_->picture);
    }
    // With no opener, or one that returns nothing, the film runs headless, so a device exists from
    // here on.
    if (!parts_->device) {
        parts_->device = std::make_unique<HeadlessDevice>();
    }
    parts_->pacer.start(currentClock().nowMicros());
    parts_->sound.start();
    player_.start();
    // The picture was cleared before the device opened, so the device is told of it now.
    parts_->device->drawn();
}

void Film::leaveGraphicsMode() {
    if (!parts_->device) {
        return;
    }
    // The last input is taken before the device closes, and the pointer is reset last because it
    // marks graphics mode.
    player_.takeLastInput();
    player_.stop();
    parts_->device->close();
    parts_->device.reset();
}

void Film::delay(unsigned ms) {
    Clock& clock = currentClock();
    if (!parts_->device) {
        if (!ended_) {
            clock.delayMs(ms);
        }
        return;
    }
    parts_->pacer.waitDeadline(ms, clock.nowMicros());
    player_.endStep(); // a held film stands here
    // An end request has destroyed the device by now, so the wait must not go on.
    if (endIfAsked()) {
        return;
    }
    const std::int64_t deadline = parts_->pacer.deadline();
    // A delay of 0 still sleeps if the deadline lies ahead, as when drawing cost is owed.
    if (ms > 0 || deadline > clock.nowMicros()) {
        player_.sleep(deadline, ms > 0);
        if (!endIfAsked()) {
            player_.finishWait();
            // Asked again, so that an end requested during finishWait takes effect before the film
            // draws on.
            endIfAsked();
        }
    }
}

void Film::markStep() {
    if (parts_->device) {
        player_.endStep();
        endIfAsked();
    }
}

bool Film::endIfAsked() {
    if (player_.endAsked()) {
        leaveGraphicsMode();
        ended_ = true;
    }
    return ended_;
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

void Film::clearScreen() {
    parts_->canvas.clear();
    afterDrawing(false);
}

void Film::line(int x1, int y1, int x2, int y2) {
    parts_->canvas.line(x1, y1, x2, y2);
    afterDrawing(false);
}

void Film::putPixel(int x, int y, int colour) {
    parts_->canvas.putPixel(x, y, colour);
    afterDrawing(true);
}

void Film::bar(int left, int top, int right, int bottom) {
    parts_->canvas.bar(left, top, right, bottom);
    afterDrawing(true);
}

void Film::outTextAt(int x, int y, std::string_view text) {
    parts_->canvas.outTextAt(x, y, text);
    afterDrawing(false);
}

// Shows the change and, for a mark, charges its drawing time.
void Film::afterDrawing(bool mark) {
    if (!parts_->device) {
        return;
    }
    parts_->device->drawn();
    if (!mark || parts_->markCostMicros <= 0) {
        return;
    }
    Clock& clock = currentClock();
    if (auto deadline = parts_->pacer.chargeMark(parts_->markCostMicros, clock.nowMicros())) {
        player_.sleep(*deadline, false);
        // This may close the device, so nothing after it may use the device.
        endIfAsked();
    }
}

} // namespace gfx
