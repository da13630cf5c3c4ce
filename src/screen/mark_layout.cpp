#include "screen/mark_layout.h"

#include "screen/sort_film.h"

std::optional<MarkLayout> markLayoutFor(int count) {
    switch (count) {
    case 600:
        return MarkLayout{MarkLayout::pixel, 1, 0};
    case 300:
        return MarkLayout{MarkLayout::pixel, 2, 0};
    case 100:
        return MarkLayout{MarkLayout::square, 6, 5};
    case 50:
        return MarkLayout{MarkLayout::square, 12, 10};
    default:
        return std::nullopt;
    }
}

void drawMark(const MarkLayout& layout, int index, int row, int colour) {
    const int x = layout.columnStep * index + markColumnOrigin;
    gfx::Film& film = sortFilm();
    if (layout.shape == MarkLayout::pixel) {
        film.putPixel(x, row, colour);
        return;
    }
    film.setFillStyle(gfx::FillPattern::solid, colour);
    film.bar(x, row, x + squareSize - 1, row + squareSize - 1);
}
