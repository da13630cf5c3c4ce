#pragma once

#include "screen/lesson_model.h"
#include "screen/lesson_text.h"

#include <string>
#include <vector>

// How the teaching view looks, whatever it is drawn on: the colour of each
// bar by what its element is now, the legend, the height of a bar, and the
// lines of text around the bars.

// The palette colours of the teaching view.
namespace lessonColour {
inline constexpr int background = 0;
inline constexpr int bar = 7;
inline constexpr int finalPlace = 2;
inline constexpr int compared = 14;
inline constexpr int written = 12;
inline constexpr int text = 15;
inline constexpr int dimText = 7;
inline constexpr int highlight = 1; // behind the line of the steps now running
} // namespace lessonColour

// The colour of a landmark or region of that role.
int colourOfRole(LessonRole role);

// The colour of element i's bar: compared now, then written last, then a
// landmark, then in its final place, else plain.
int barColour(const LessonModel& model, const LessonText& text, int index);
// Which of several colours one bar for several elements takes: the higher,
// the more the element's colour tells (compared first, plain last).
int barColourRank(int colour);
// The colour of the band under element i: that of a region it lies in, or
// the background.
int bandColour(const LessonModel& model, const LessonText& text, int index);

// A bar's height as a share of the tallest: the element's "Betrag", larger
// for a smaller stored value (a higher mark in the film).
double barHeight(std::int16_t value);

struct LegendEntry {
    int colour;
    std::string label;
};
std::vector<LegendEntry> legendOf(const LessonText& text);

// "i = 3   j = 7   v = 250": the variables told so far.
std::string variablesLine(const LessonModel& model, const LessonText& text);
