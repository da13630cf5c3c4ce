#pragma once

#include "platform/display/cell_grid.h"
#include "platform/picture/canvas.h"
#include "screen/lesson_bars.h"
#include "screen/lesson_model.h"
#include "screen/lesson_text.h"

#include <cstdint>
#include <string>
#include <vector>

// What the bars of the teaching view stand for, under them: the text of each
// value (a film on own data: the number each value was made of). Shown for
// films of at most mostLabelledBars elements.
class BarLabels {
  public:
    void set(std::int16_t value, std::string text);
    // The label of a value; empty when it has none.
    const std::string& of(std::int16_t value) const;

  private:
    std::vector<std::string> texts_; // by value
};

inline constexpr int mostLabelledBars = 30;

// In a terminal, bars of width columns each (lesson_bars.h): how many lines
// their labels take (0: none shown; 2 when they do not fit side by side, then
// every second stands a line lower), and the labels in those lines from
// line top, each centred under its bar in the bar's colour, cut with "…"
// where even two lines are too narrow.
int barLabelLines(const LessonModel& model, const BarLabels* labels, int width);
void drawBarLabels(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text,
                   const BarLabels& labels, BarPlaces places, int top, int lines);

// On a picture, under bars placed in pixels: writes the labels from row top,
// in the stroked font as large as they fit (on two rows where one is too
// narrow); returns the height they took (0: none shown).
int drawBarLabels(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text,
                  const BarLabels* labels, BarPlaces places, int top);
