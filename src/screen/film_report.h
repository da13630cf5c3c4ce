#pragma once

#include "screen/film_observer.h"

#include <string>

// Tells the installed film observer, if any, about one display operation or wait.
void reportFilmEvent(FilmEvent::Kind kind, int first = 0, int second = 0, std::string text = {});
