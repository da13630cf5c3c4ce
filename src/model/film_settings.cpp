/*
 * Resetting assigns a fresh record, so the defaults stand only in the struct.
 */
#include "model/film_settings.h"

FilmSettings filmSettings;

void resetFilmSettings() {
    filmSettings = FilmSettings{};
}
