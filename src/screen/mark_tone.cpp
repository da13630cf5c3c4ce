#include "screen/mark_tone.h"

#include "screen/sort_film.h"

#include <algorithm>
#include <cmath>

double toneHzOfValue(int value) {
    // How high the mark stands: 0 at the foot of the range (its highest value), 1 at its top.
    const double height = static_cast<double>(highestMarkValue - std::clamp(value, lowestMarkValue,
                                                                            highestMarkValue)) /
                          (highestMarkValue - lowestMarkValue);
    return lowestToneHz * std::pow(highestToneHz / lowestToneHz, height);
}

void soundMark(int value) {
    gfx::Film& film = sortFilm();
    if (!film.soundOn()) {
        return; // every mark of every film passes here: no pitch without sound
    }
    film.tone(static_cast<int>(std::lround(toneHzOfValue(value))), markToneMicros);
}
