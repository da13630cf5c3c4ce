/*
 * Draws on the film's canvas and passes each change on to the device. Pixels and bars call
 * afterDrawing with true, which can put the film to sleep for their cost; the other calls pass
 * false and return without a wait.
 */
#include "platform/clock/clock.h"
#include "platform/film/film.h"

namespace gfx {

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
    // Told before the charge, so the device knows of the new mark when the sleep begins.
    parts_->device->drawn();
    if (!mark || parts_->markCostMicros <= 0) {
        return;
    }
    Clock& clock = currentClock();
    // Without a deadline from chargeMark, drawing goes straight on.
    if (auto deadline = parts_->pacer.chargeMark(parts_->markCostMicros, clock.nowMicros())) {
        player_.sleep(*deadline, false);
    }
}

} // namespace gfx
