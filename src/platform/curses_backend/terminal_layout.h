#pragma once

#include "platform/tui/geometry.h"

#include <optional>

// Where the 80x25 screen stands in a terminal of any size: centred, the
// offset rounded down, or not at all while the terminal is too small.
class TerminalLayout {
  public:
    TerminalLayout() = default;
    TerminalLayout(int columns, int lines);

    int columns() const { return columns_; }
    int lines() const { return lines_; }
    // Whether the whole 80x25 screen fits.
    bool fits() const;
    // The terminal cell of the screen's top left corner.
    Point origin() const { return origin_; }
    Point toTerminal(Point screenCell) const;
    // The screen cell at a terminal cell; none outside the screen or while it does not fit.
    std::optional<Point> toScreen(Point terminalCell) const;

  private:
    int columns_ = 0;
    int lines_ = 0;
    Point origin_;
};
