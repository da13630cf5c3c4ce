#pragma once

#include "platform/tui/geometry.h"

#include <string>
#include <vector>

// One line of text at a terminal cell.
struct PlacedText {
    Point at;
    std::string text; // UTF-8
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// The message shown instead of the screen while the terminal is smaller than
// 80x25, with the way out (Esc): its lines wrapped at blanks to the terminal's width and centred in
// both directions; what does not fit below is left out.
std::vector<PlacedText> smallTerminalMessage(int columns, int lines);
