#include "screen/mark_tone.h"

#include "platform/gfx/film_sound.h"

#include <algorithm>
#include <cmath>

double toneHzOfValue(int value) {
    const double share = static_cast<double>(std::clamp(value, lowestMarkValue, highestMarkValue) -
                                             lowestMarkValue) /
                         (highestMarkValue - lowestMarkValue);
    return lowestToneHz * std::pow(highestToneHz / lowestToneHz, share);
}

void soundMark(int value) {
    gfx::tone(static_cast<int>(std::lround(toneHzOfValue(value))), markToneMicros);
}
