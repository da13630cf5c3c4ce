#pragma once

#include "report/measurement_series.h"
#include "report/run_timer.h"

#include <functional>
#include <ostream>
#include <string>

// The progress of a measurement series on one terminal line: a bar, the share
// done, an estimate of the time left and the run that comes next.
class ProgressBar {
  public:
    // columns: the terminal's width now, asked at every redraw, so that the
    // line follows the terminal when it is made narrower or wider. The line
    // stays one column short of it.
    ProgressBar(std::ostream& out, std::function<int()> columns, RunTimer& timer);

    // Shows where the series stands, at most ten times a second.
    void show(const SeriesStep& step);
    // Blanks the line again, so that what follows starts on a clean line.
    void clear();

  private:
    std::ostream& out_;
    std::function<int()> columns_;
    RunTimer& timer_;
    std::int64_t startNanos_;
    std::int64_t shownNanos_ = -1;
    int shownColumns_ = 0; // the width the line was drawn for, 0 when not shown
};

// The text of the line: "[#######-------------]  35 %  noch etwa 12 s  Lauf 3:
// Heap Sort (top down), unsortiert, 5000 Elemente", cut to columns - 1
// characters (the least important part last).
std::string progressLine(const SeriesStep& step, double elapsedSeconds, int columns);
