#pragma once

#include <string>
#include <string_view>
#include <vector>

// The code that, at the start of a text (or of a paragraph), centres the
// lines from there on.
inline constexpr char centreCode = '\3';

struct WrappedLine {
    std::u32string text;
    int indent = 0; // cells before the text: non-zero for centred lines
};

// Breaks a UTF-8 text into at most maxLines lines of at most width cells:
// lines break at blanks between words (a word longer than a line is cut),
// and at '\n'; blanks at the start of a continued line are dropped.
std::vector<WrappedLine> wrapText(std::string_view utf8, int width, int maxLines);
