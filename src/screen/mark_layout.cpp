#include "screen/mark_layout.h"

#include "platform/gfx/graphics.h"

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
    if (layout.shape == MarkLayout::pixel) {
        gfx::putPixel(x, row, colour);
        return;
    }
    gfx::setFillStyle(gfx::FillPattern::solid, colour);
    gfx::bar(x, row, x + squareSize - 1, row + squareSize - 1);
}
