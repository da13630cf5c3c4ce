#include "screen/mark_tone.h"

#include "screen/sort_film.h"

#include <algorithm>
#include <cmath>

double toneHzOfValue(int value) {
    const double share = static_cast<double>(std::clamp(value, lowestMarkValue, highestMarkValue) -
                                             lowestMarkValue) /
                         (highestMarkValue - lowestMarkValue);
    return lowestToneHz * std::pow(highestToneHz / lowestToneHz, share);
}

void soundMark(int value) {
    gfx::Film& film = sortFilm();
    if (!film.soundOn()) {
        return; // every mark of every film passes here: no pitch without sound
    }
    film.tone(static_cast<int>(std::lround(toneHzOfValue(value))), markToneMicros);
}
