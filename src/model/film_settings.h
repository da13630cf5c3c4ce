#pragma once

#include "model/race_pace.h"

// How films play, kept from one film to the next for one program run: the
// speed (2 to the power of the exponent, set with + and -), whether the
// marks sound (--sound, T), whether the teaching view is shown (--teaching,
// L), whether a run of several algorithms races them (--race) and how the
// race is paced (--race-pace, Z).
struct FilmSettings {
    int speedExponent = 0;
    bool sound = false;
    bool teaching = false;
    bool race = false;
    RacePace racePace = RacePace::counts;
};

extern FilmSettings filmSettings;

// As at the program's start, without sound.
void resetFilmSettings();
