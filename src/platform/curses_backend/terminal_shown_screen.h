#pragma once

#include "platform/tui/screen_buffer.h"

#include <vector>

// A run of cells on one screen line that must be written again.
struct CellRun {
    int y = 0;
    int x = 0;
    int length = 0;
    friend bool operator==(const CellRun&, const CellRun&) = default;
};

// What the terminal shows of the 80x25 screen, so that a flush writes only
// the cells that changed. After invalidate() nothing is known to be shown
// and the next update rewrites every cell.
class TerminalShownScreen {
  public:
    // Returns the runs of cells in which next differs from what is shown,
    // line by line from the left, and takes next as shown.
    std::vector<CellRun> update(const ScreenBuffer& next);
    void invalidate() { valid_ = false; }
    const ScreenBuffer& shown() const { return shown_; }

  private:
    ScreenBuffer shown_;
    bool valid_ = false;
};
