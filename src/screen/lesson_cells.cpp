/*
 * Lays out the teaching view for a terminal from top to bottom: title, bars with their band,
 * legend, steps, variables, key help. The lines left over by the fixed ones are split between bars
 * and steps first, and each part's position follows from that split. The bars, colours and texts
 * come from the functions shared with the other views; here they are only placed.
 */
#include "screen/lesson_cells.h"

#include "screen/lesson_bars.h"
#include "screen/lesson_look.h"
#include "screen/view_text.h"

#include <algorithm>
#include <string>

namespace {

constexpr int fixedLines = 5; // title, band, legend, variables, key help
void drawLegend(gfx::CellGrid& cells, const LessonText& text, int line) {
    int column = 1;
    for (const LegendEntry& entry : legendOf(text)) {
        column = putText(cells, column, line, "█", entry.colour);
        column = putText(cells, column + 1, line, entry.label, lessonColour::dimText) + 3;
    }
}

} // namespace

int drawLessonSteps(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text, int top,
                    int lines) {
    // Steps that do not fit are dropped from the end, even if the running one is among them.
    const int count = std::min(text.lineCount(), lines);
    for (int line = 1; line <= count; ++line) {
        const bool running = model.state().line == line;
        const int foreground = running ? lessonColour::text : lessonColour::dimText;
        const int background = running ? lessonColour::highlight : lessonColour::background;
        const int row = top + line - 1;
        putText(cells, 1, row, text.lines[static_cast<std::size_t>(line - 1)], foreground,
                background);
        // Changes only the background, so the text just written stays and the mark reaches both
        // edges.
        for (int column = 0; running && column < cells.size().columns; ++column) {
            cells.at(column, row).background = static_cast<std::uint8_t>(background);
        }
    }
    return top + count;
}

void drawLessonCells(const LessonModel& model, const LessonText& text,
                     const gfx::FilmStatus& status, gfx::CellGrid& cells) {
    // A new grid of the same size clears what the last drawing left.
    cells = gfx::CellGrid(cells.size());
    const int lines = cells.size().lines;
    // Too small for the layout: only the name is shown.
    if (lines < fixedLines + 2 || cells.size().columns < 10) {
        putText(cells, 0, 0, status.name, lessonColour::text);
        return;
    }
    const int columns = cells.size().columns;
    const int column = putText(cells, 1, 0, status.name, lessonColour::text);
    putText(cells, column + 3, 0, fittingText(status.items, columns - column - 4),
            lessonColour::compared);
    const int free = lines - fixedLines;
    // The steps get their lines first, but the bars keep at least 3 and take at most half. With 24
    // lines and 12 steps, 19 are free: min(9, 7) gives 7 to the bars and 12 to the steps.
    const int barLines = std::max(3, std::min(free / 2, free - text.lineCount()));
    const int stepLines = free - barLines;
    drawLessonBars(cells, model, text, {1, 1, columns - 2, barLines + 1});
    drawLegend(cells, text, barLines + 2);
    const int after = drawLessonSteps(cells, model, text, barLines + 3, stepLines);
    // The variables follow right after the last step, but never on the last line, which the key
    // help needs.
    putText(cells, 1, std::min(after, lines - 2), variablesLine(model, text),
            lessonColour::compared);
    putText(cells, 1, lines - 1, fittingText(status.keys, columns - 2), lessonColour::dimText);
}
