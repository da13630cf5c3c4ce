/*
 * Shortens a tone to the film's speed, then drops it if it follows the last one let through too
 * closely.
 */
#include "platform/film/film_sound.h"

#include <algorithm>

namespace gfx {

int toneMicrosAtSpeed(int durationMicros, int speedExponent) {
    if (speedExponent <= 0) {
        return durationMicros;
    }
    // The minimum never lengthens a tone: at exponent 2, 20000 gives 6000 rather than 5000, while
    // 4000 stays 4000.
    return std::max(std::min(durationMicros, minToneMicros), durationMicros >> speedExponent);
}

std::optional<ToneRequest> FilmSound::tone(int hz, int durationMicros, int speedExponent,
                                           std::int64_t now) {
    if (!on_) {
        return std::nullopt;
    }
    const int micros = toneMicrosAtSpeed(durationMicros, speedExponent);
    if (lastToneMicros_ && now >= *lastToneMicros_ && now - *lastToneMicros_ < micros / 3) {
        return std::nullopt;
    }
    lastToneMicros_ = now;
    return ToneRequest{hz, micros};
}

} // namespace gfx
