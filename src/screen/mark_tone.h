#pragma once

// The sound of a film's marks: each drawn or exchanged mark asks for a short
// tone whose pitch follows the mark's height on the screen. A value is the
// row a mark is drawn in, so the smaller the value, the higher the mark and
// its tone: the highest value of the test data sounds the lowest tone, the
// lowest value the highest, evenly on a logarithmic scale between them
// (equal steps of height are equal musical intervals).
inline constexpr int lowestMarkValue = 20;
inline constexpr int highestMarkValue = 459;
inline constexpr double lowestToneHz = 120;
inline constexpr double highestToneHz = 1200;
// A mark's tone at speed ×1; faster films shorten it (platform/film/film_sound.h).
inline constexpr int markToneMicros = 30000;

// The pitch of a value, values beyond the range taken as its ends: falling
// from highestToneHz at lowestMarkValue to lowestToneHz at highestMarkValue.
double toneHzOfValue(int value);

// Asks for the tone of the value (silent unless sound is on during a film).
void soundMark(int value);
