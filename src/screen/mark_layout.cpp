#include "screen/mark_layout.h"

#include "screen/sort_film.h"

namespace {
// Squares of 6 pixels stand apart from each other up to 100 elements.
constexpr int mostSquares = markAxisWidth / squareSize;

// Counts other than the four: squares while they fit, pixels above, and
// showSwap's pause of the next larger of the four.
MarkLayout spreadLayout(int count) {
    const MarkLayout::Shape shape = count <= mostSquares ? MarkLayout::square : MarkLayout::pixel;
    const unsigned swapWaitMs = count <= 50 ? 10 : count <= 100 ? 5 : 0;
    return MarkLayout{shape, count, swapWaitMs};
}
} // namespace

int MarkLayout::column(int index) const {
    return markColumnOrigin + index * markAxisWidth / count;
}

std::optional<MarkLayout> markLayoutFor(int count) {
    switch (count) {
    case 600:
        return MarkLayout{MarkLayout::pixel, 600, 0};
    case 300:
        return MarkLayout{MarkLayout::pixel, 300, 0};
    case 100:
        return MarkLayout{MarkLayout::square, 100, 5};
    case 50:
        return MarkLayout{MarkLayout::square, 50, 10};
    default:
        if (count < fewestFilmedElements || count > mostFilmedElements) {
            return std::nullopt;
        }
        return spreadLayout(count);
    }
}

void drawMark(const MarkLayout& layout, int index, int row, int colour) {
    const int x = layout.column(index);
    gfx::Film& film = sortFilm();
    if (layout.shape == MarkLayout::pixel) {
        film.putPixel(x, row, colour);
        return;
    }
    film.setFillStyle(gfx::FillPattern::solid, colour);
    film.bar(x, row, x + squareSize - 1, row + squareSize - 1);
}
