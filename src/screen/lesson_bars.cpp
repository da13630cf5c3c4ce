/*
 * Turns the lesson model into one BarColumn per screen column and paints these in block characters
 * or in pixels. barColumns() does the shared work: it settles how many columns are used, which
 * elements each stands for, and their height and colours. Both drawing functions then centre the
 * result in their area, so terminal and picture show the same bars.
 */
#include "screen/lesson_bars.h"

#include "screen/lesson_look.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char32_t fullBlock = U'█';
constexpr char32_t lowerEighth = U'▁'; // U+2581..U+2587: one to seven eighths

// The elements a column of the bars stands for, [first, last]; none (first
// after last) for a gap.
struct ColumnElements {
    int first;
    int last;
};

// With room for all, each element gets columns / count columns, the last one a gap from width 3
// on: for 30 elements in 90 columns, column 4 shows element 2 and column 5 is its gap. Otherwise
// the elements are shared out without overlap or omission: for 100 in 40 columns, column 0 takes 1
// to 2 and column 1 takes 3 to 5.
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

BarColumn columnOf(const LessonModel& model, const LessonText& text, ColumnElements of) {
    BarColumn column{true, 0, lessonColour::bar, lessonColour::background};
    for (int i = of.first; i <= of.last; ++i) {
        column.height = std::max(column.height, barHeight(model.value(i)));
        const int candidate = barColour(model, text, i);
        // The first element sets the colour whatever its rank; a later one needs a higher rank, so
        // on a tie the leftmost stays.
        if (i == of.first || barColourRank(candidate) > barColourRank(column.colour)) {
            column.colour = candidate;
        }
        // Regions have no rank: the highest palette number wins, and the background, 0, loses to
        // all of them.
        column.band = std::max(column.band, bandColour(model, text, i));
    }
    return column;
}

// As wide as the count allows: a whole number of columns an element.
int columnsUsed(int count, int room) {
    return count <= room ? room / count * count : room;
}

void drawCellColumn(gfx::CellGrid& cells, int column, int top, int lines, const BarColumn& bar) {
    const auto fg = static_cast<std::uint8_t>(bar.colour);
    // A bar keeps at least one eighth, so the smallest element stays visible. Height 0.33 on 10
    // lines gives 26 eighths: three full cells, then one filled by two eighths. A gap gets 0 and
    // is painted blank.
    const int eighths =
        bar.isBar ? std::max(1, static_cast<int>(std::lround(bar.height * lines * 8))) : 0;
    for (int line = 0; line < lines; ++line) {
        const int filled = std::clamp(eighths - line * 8, 0, 8);
        const char32_t glyph = filled == 8   ? fullBlock
                               : filled == 0 ? U' '
                                             : lowerEighth + (filled - 1);
        cells.at(column, top + lines - 1 - line) = {glyph, fg, lessonColour::background};
    }
    cells.at(column, top + lines) = {U' ', lessonColour::background,
                                     static_cast<std::uint8_t>(bar.band)};
}

} // namespace

std::vector<BarColumn> barColumns(const LessonModel& model, const LessonText& text, int columns) {
    const int count = model.count();
    std::vector<BarColumn> bars;
    // Guards the divisions by count and by columns further down.
    if (count <= 0 || columns <= 0) {
        return bars;
    }
    const int used = columnsUsed(count, columns);
    for (int column = 0; column < used; ++column) {
        const ColumnElements of = elementsOf(column, used, count);
        bars.push_back(of.first <= of.last ? columnOf(model, text, of) : BarColumn{});
    }
    return bars;
}

void drawLessonBars(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text,
                    BarArea area) {
    const int lines = area.height - 1;
    if (lines <= 0) {
        return;
    }
    const std::vector<BarColumn> bars = barColumns(model, text, area.width);
    const int left = area.left + (area.width - static_cast<int>(bars.size())) / 2;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        drawCellColumn(cells, left + static_cast<int>(i), area.top, lines, bars[i]);
    }
}

void drawLessonBars(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text,
                    BarArea area, int bandHeight) {
    // One pixel row stays free between bars and band. With top 0, height 100 and a band of 6, the
    // bars fill rows 0 to 92, row 93 is free and the band takes 94 to 99.
    const int tallest = area.height - bandHeight - 1;
    if (tallest <= 0) {
        return;
    }
    const std::vector<BarColumn> bars = barColumns(model, text, area.width);
    const int left = area.left + (area.width - static_cast<int>(bars.size())) / 2;
    const int bottom = area.top + tallest - 1;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int x = left + static_cast<int>(i);
        const BarColumn& bar = bars[i];
        // Nothing is painted above a bar or in a gap, so the caller must have cleared the area.
        if (bar.isBar) {
            const int height = std::max(1, static_cast<int>(bar.height * tallest));
            canvas.setFillStyle(gfx::FillPattern::solid, bar.colour);
            canvas.bar(x, bottom - height + 1, x, bottom);
        }
        canvas.setFillStyle(gfx::FillPattern::solid, bar.band);
        canvas.bar(x, bottom + 2, x, bottom + 1 + bandHeight);
    }
}
