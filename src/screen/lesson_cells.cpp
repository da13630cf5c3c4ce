#include "screen/lesson_cells.h"

#include "platform/text/utf8.h"
#include "screen/lesson_look.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int fixedLines = 5; // title, band, legend, variables, key help
constexpr char32_t fullBlock = U'█';
constexpr char32_t lowerEighth = U'▁'; // U+2581..U+2587: one to seven eighths

// Writes the text from that cell on, cut at the right edge; returns the
// column after it.
int put(gfx::CellGrid& cells, int column, int line, const std::string& text, int foreground,
        int background = lessonColour::background) {
    for (const char32_t glyph : decodeUtf8(text)) {
        if (column >= cells.size().columns) {
            break;
        }
        cells.at(column++, line) = {glyph, static_cast<std::uint8_t>(foreground),
                                    static_cast<std::uint8_t>(background)};
    }
    return column;
}

// Those of the items that fit in that many columns, joined by " · ".
std::string fittingLine(const std::vector<gfx::StatusItem>& items, int columns) {
    return gfx::joinedItems(gfx::fittingItems(items, " · ", columns), " · ");
}

// The elements a column of the bars stands for, [first, last].
struct ColumnElements {
    int first;
    int last;
};

ColumnElements elementsOf(int column, int columns, int count) {
    if (count <= columns) {
        const int width = columns / count;
        const int element = column / width + 1;
        return element <= count && column % width < std::max(1, width - (width >= 3 ? 1 : 0))
                   ? ColumnElements{element, element}
                   : ColumnElements{0, -1};
    }
    return {column * count / columns + 1, (column + 1) * count / columns};
}

void drawColumn(gfx::CellGrid& cells, int column, int top, int lines, int height, int colour) {
    const auto fg = static_cast<std::uint8_t>(colour);
    for (int line = 0; line < lines; ++line) {
        const int fromBottom = line * 8;
        const int eighths = std::clamp(height - fromBottom, 0, 8);
        const char32_t glyph = eighths == 8   ? fullBlock
                               : eighths == 0 ? U' '
                                              : lowerEighth + (eighths - 1);
        cells.at(column, top + lines - 1 - line) = {glyph, fg, lessonColour::background};
    }
}

void drawBars(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text, int top,
              int lines) {
    const int count = model.count();
    const int room = cells.size().columns - 2;
    if (count <= 0 || room <= 0) {
        return;
    }
    // As wide as the count allows, centred.
    const int columns = count <= room ? room / count * count : room;
    const int left = 1 + (room - columns) / 2;
    for (int column = 0; column < columns; ++column) {
        const ColumnElements of = elementsOf(column, columns, count);
        int height = 0;
        int colour = lessonColour::bar;
        int band = lessonColour::background;
        for (int i = of.first; i <= of.last; ++i) {
            height = std::max(
                height,
                std::max(1, static_cast<int>(std::lround(barHeight(model.value(i)) * lines * 8))));
            const int candidate = barColour(model, text, i);
            if (i == of.first || barColourRank(candidate) > barColourRank(colour)) {
                colour = candidate;
            }
            band = std::max(band, bandColour(model, text, i));
        }
        drawColumn(cells, left + column, top, lines, height, colour);
        cells.at(left + column, top + lines) = {U' ', lessonColour::background,
                                                static_cast<std::uint8_t>(band)};
    }
}

void drawLegend(gfx::CellGrid& cells, const LessonText& text, int line) {
    int column = 1;
    for (const LegendEntry& entry : legendOf(text)) {
        column = put(cells, column, line, "█", entry.colour);
        column = put(cells, column + 1, line, entry.label, lessonColour::dimText) + 3;
    }
}

// Returns the line after the steps.
int drawSteps(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text, int top,
              int lines) {
    const int count = std::min(text.lineCount(), lines);
    for (int line = 1; line <= count; ++line) {
        const bool running = model.state().line == line;
        const int foreground = running ? lessonColour::text : lessonColour::dimText;
        const int background = running ? lessonColour::highlight : lessonColour::background;
        const int row = top + line - 1;
        put(cells, 1, row, text.lines[static_cast<std::size_t>(line - 1)], foreground, background);
        for (int column = 0; running && column < cells.size().columns; ++column) {
            cells.at(column, row).background = static_cast<std::uint8_t>(background);
        }
    }
    return top + count;
}

} // namespace

void drawLessonCells(const LessonModel& model, const LessonText& text,
                     const gfx::FilmStatus& status, gfx::CellGrid& cells) {
    cells = gfx::CellGrid(cells.size());
    const int lines = cells.size().lines;
    if (lines < fixedLines + 2 || cells.size().columns < 10) {
        put(cells, 0, 0, status.name, lessonColour::text);
        return;
    }
    const int columns = cells.size().columns;
    const int column = put(cells, 1, 0, status.name, lessonColour::text);
    put(cells, column + 3, 0, fittingLine(status.items, columns - column - 4),
        lessonColour::compared);
    const int free = lines - fixedLines;
    const int barLines = std::max(3, std::min(free / 2, free - text.lineCount()));
    const int stepLines = free - barLines;
    drawBars(cells, model, text, 1, barLines);
    drawLegend(cells, text, barLines + 2);
    const int after = drawSteps(cells, model, text, barLines + 3, stepLines);
    put(cells, 1, std::min(after, lines - 2), variablesLine(model, text), lessonColour::compared);
    put(cells, 1, lines - 1, fittingLine(status.keys, columns - 2), lessonColour::dimText);
}
