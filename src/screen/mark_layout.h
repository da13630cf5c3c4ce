#pragma once

#include <optional>

// Where the marks of a film go: element i at column columnStep * i + 10, at the
// row of its value; a single pixel, or a 6x6 square from that corner.
struct MarkLayout {
    enum Shape { pixel, square };
    Shape shape = pixel;
    int columnStep = 1;
    unsigned swapWaitMs = 0; // showSwap's pause
};

inline constexpr int markColumnOrigin = 10;
inline constexpr int squareSize = 6;

// The layout for an element count; none for counts that are not filmed.
std::optional<MarkLayout> markLayoutFor(int count);

// Draws the mark of column index at the given row in a colour.
void drawMark(const MarkLayout& layout, int index, int row, int colour);
