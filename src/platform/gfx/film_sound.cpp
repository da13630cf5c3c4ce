/*
 * Keeps the sound switch and the last reported fault for the whole program, and passes tones to
 * the open device, shortened for the film's speed and thinned out by the time of the last one
 * sent.
 */
#include "platform/gfx/film_sound.h"

#include "platform/clock/clock.h"
#include "platform/gfx/graphics_state.h"

#include <algorithm>
#include <optional>

namespace gfx {

namespace {
struct SoundState {
    bool on = false;
    SoundFault fault = SoundFault::none;
    std::optional<std::int64_t> lastToneMicros;
};

SoundState& sound() {
    static SoundState state;
    return state;
}
} // namespace

void setSoundOn(bool on) {
    sound().on = on;
}

bool soundOn() {
    return sound().on;
}

int toneMicrosAtSpeed(int durationMicros, int speedExponent) {
    if (speedExponent <= 0) {
        return durationMicros;
    }
    // Each speed step halves the tone: 40,000 becomes 10,000 at exponent 2, but 6,000 rather than
    // 5,000 at 3. The inner min keeps a tone of 4,000 at 4,000 instead of lengthening it.
    return std::max(std::min(durationMicros, minToneMicros), durationMicros >> speedExponent);
}

void tone(int hz, int durationMicros) {
    SoundState& state = sound();
    GraphicsState& graphics = graphicsState();
    if (!state.on || !graphics.device) {
        return;
    }
    const int micros = toneMicrosAtSpeed(durationMicros, graphics.pacer.speed());
    const std::int64_t now = currentClock().nowMicros();
    // The gap is measured against the shortened length. A dropped tone leaves lastToneMicros
    // alone, so a dense run of marks still sounds at intervals.
    if (state.lastToneMicros && now >= *state.lastToneMicros &&
        now - *state.lastToneMicros < micros / 3) {
        return;
    }
    state.lastToneMicros = now;
    graphics.device->tone({hz, micros});
}

void reportSoundFault(SoundFault fault) {
    sound().fault = fault;
}

SoundFault soundFault() {
    return sound().fault;
}

} // namespace gfx
