#pragma once

// How films play, kept from one film to the next for one program run: the
// speed (2 to the power of the exponent, set with + and -), whether the
// marks sound (--sound, T) and whether the teaching view is shown
// (--teaching, L).
struct FilmSettings {
    int speedExponent = 0;
    bool sound = false;
    bool teaching = false;
};

extern FilmSettings filmSettings;

// As at the program's start, without sound.
void resetFilmSettings();
