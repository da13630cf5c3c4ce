#pragma once

#include <optional>

// Where the marks of a film go: element i of N at column 10 + i * 600 / N
// (whole pixels, rounded down), at the row of its value; a single pixel, or a
// 6x6 square from that corner. For 50, 100, 300 and 600 elements that is
// every 12th, 6th, 2nd and every column; any other count from 2 to 600 is
// spread over the same axis.
struct MarkLayout {
    enum Shape { pixel, square };
    Shape shape = pixel;
    int count = 600;         // the elements spread over the axis
    unsigned swapWaitMs = 0; // showSwap's pause

    int column(int index) const;
};

inline constexpr int markColumnOrigin = 10;
inline constexpr int markAxisWidth = 600;
inline constexpr int squareSize = 6;
// Films of other counts than the four have marks for 2 to 600 elements.
inline constexpr int fewestFilmedElements = 2;
inline constexpr int mostFilmedElements = 600;

// The layout for an element count; none for counts that are not filmed.
std::optional<MarkLayout> markLayoutFor(int count);

// Draws the mark of column index at the given row in a colour.
void drawMark(const MarkLayout& layout, int index, int row, int colour);
