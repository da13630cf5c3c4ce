#pragma once

#include <cstdint>

// The sort graphics screen: 640x480 in 16 colours, one mark per element,
// and the display operations the sort procedures call. All of them draw only
// when the element count has a mark layout (2 to 600 elements; the program's
// own counts 50, 100, 300, 600).

// Palette colours the films use.
inline constexpr int black = 0;
inline constexpr int lightGreen = 10;
inline constexpr int lightRed = 12;
inline constexpr int yellow = 14;

// Set by every run: the sorts play their films only while it is true.
extern bool graphicsOn;
void setGraphicsOn(bool on);

// Enters graphics mode and draws the empty layout (axes, "Betrag", "Position").
void openSortScreen();
// Draws the mark of every element 1..elementCount in light red.
void plotAllElements();
// Draws the mark of element i at its current value in black.
void erasePoint(std::int16_t i);
// Draws the mark of element i at its current value in the given colour, and
// sounds it (screen/mark_tone.h).
void drawPoint(std::int16_t i, int colour);
// Redraws two elements whose values the caller has just exchanged: the second
// index's new mark in light green, the first's in light red, sounds the green
// one; waits 5 ms at 100 elements and 10 ms at 50 (51 to 100 and 2 to 50 for
// other counts). Each call ends a step of the film.
void showSwap(std::int16_t i, std::int16_t j);
// A sort's own pause of ms milliseconds (0 included), through the graphics platform.
void filmDelay(unsigned ms);

// The frame every sort procedure runs around its work.
// Opening: both counters to 0; with graphics: open the screen, plot all
// elements, write the title at (200, 1) in character size 6.
void beginSortFrame(std::int32_t& comparisons, std::int32_t& operations, const char* title);
// Closing: with graphics: wait 1000 ms, then leave graphics mode.
void endSortFrame();
