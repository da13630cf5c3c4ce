#pragma once

#include "platform/display/cell_grid.h"
#include "platform/picture/canvas.h"
#include "screen/lesson_model.h"
#include "screen/lesson_text.h"

#include <vector>

// The bars of a teaching view, one an element, as high as its "Betrag", in
// the colour of what it is now, above the band of the regions it lies in.

// One column of the bars: a gap between bars, or a bar of that height as a
// share of the tallest, in its colour; and the colour of the band below it.
struct BarColumn {
    bool isBar = false;
    double height = 0;
    int colour = 0;
    int band = 0;
};

// The bars across at most that many columns: where there is room, each
// element a column or several of the same width (a gap between wide ones);
// otherwise several elements a column, the tallest height and the colour
// that tells most. As many columns as that takes, fewer than asked for
// where the count does not divide them.
std::vector<BarColumn> barColumns(const LessonModel& model, const LessonText& text, int columns);

// Where bars are drawn: the left column (or pixel), the top line (or pixel),
// and how many columns and lines (or pixels) across and down; the band takes
// the last line below the bars.
struct BarArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The bars in block characters (eighths of a cell high), centred in the area.
void drawLessonBars(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text,
                    BarArea area);
// The bars in pixels, centred in the area, the band bandHeight pixels high.
void drawLessonBars(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text,
                    BarArea area, int bandHeight);
