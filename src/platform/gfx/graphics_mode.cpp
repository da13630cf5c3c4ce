/*
 * Enters and leaves graphics mode and makes its waits; an open device in the shared state is what
 * marks the mode as on.
 */
#include "platform/clock/clock.h"
#include "platform/gfx/film_player.h"
#include "platform/gfx/film_sound.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/graphics_state.h"

namespace gfx {

namespace {
constexpr int white = 15;
} // namespace

void enterGraphicsMode() {
    GraphicsState& state = graphicsState();
    state.colour = white;
    state.fillPattern = FillPattern::solid;
    state.fillColour = white;
    state.textStyle = TextStyle{};
    state.buffer.clear(0);
    reportSoundFault(SoundFault::none); // every film tries its sound again
    // Entering again without leaving keeps the open device and starts a new film on it.
    if (!state.device) {
        state.device = openDevice(state.buffer);
    }
    // Started after the device has opened, so that the time opening took is not counted as film
    // time.
    state.pacer.start(currentClock().nowMicros());
    filmPlayer().start(state);
    state.device->drawn();
}

void leaveGraphicsMode() {
    GraphicsState& state = graphicsState();
    if (state.device) {
        filmPlayer().stop();
        state.device->close();
        state.device.reset();
    }
}

bool inGraphicsMode() {
    return graphicsState().device != nullptr;
}

void delay(unsigned ms) {
    GraphicsState& state = graphicsState();
    Clock& clock = currentClock();
    if (!state.device) {
        clock.delayMs(ms);
        return;
    }
    state.pacer.waitDeadline(ms, clock.nowMicros());
    filmPlayer().endStep(state); // a held film stands here
    // Read only after endStep, because a hold or a single step there moves the deadline.
    const std::int64_t deadline = state.pacer.deadline();
    // A wait of 0 ms sleeps only if its deadline is still ahead.
    if (ms > 0 || deadline > clock.nowMicros()) {
        state.device->sleepUntil(deadline, ms > 0);
        filmPlayer().finishWait(state);
    }
}

} // namespace gfx
