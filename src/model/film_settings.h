#pragma once

// How films play, kept from one film to the next for one program run: the
// speed (2 to the power of the exponent, set with + and -), whether the
// marks sound (--sound, T), and whether a film key was used yet.
struct FilmSettings {
    int speedExponent = 0;
    bool sound = false;
    bool keysUsed = false;
};

extern FilmSettings filmSettings;

// As at the program's start, without sound.
void resetFilmSettings();
