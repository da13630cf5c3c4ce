#pragma once

#include <cstdint>
#include <string>

// The values of the options of a film started from the command line. Each
// reader throws SelectionError with a German reason when the text is no
// valid value.

// An element count of a film, 2 to 600.
std::int16_t parseFilmCount(const std::string& text);
// Whether generated data come in that count: the films' 50, 100, 300, 600
// (own data have any count).
bool isGeneratedFilmCount(std::int16_t count);
// "50, 100, 300 oder 600".
std::string generatedFilmCountsText();

// A speed of the film keys' range as a factor, "1/256" ... "1/2", "1", "2"
// ... "16"; returns its exponent (the speed is 2 to its power).
int parseFilmSpeed(const std::string& text);
