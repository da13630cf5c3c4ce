#pragma once

#include "report/measurement_series.h"
#include "report/run_timer.h"

#include <cstddef>
#include <ostream>
#include <string>

// The progress of a measurement series on one terminal line: a bar, the share
// done, the measurement that runs now and an estimate of the time left.
class ProgressBar {
  public:
    // columns: the width of the terminal; the line stays one column short of it.
    ProgressBar(std::ostream& out, int columns, RunTimer& timer);

    // Shows where the series stands, at most ten times a second.
    void show(const SeriesStep& step);
    // Blanks the line again, so that what follows starts on a clean line.
    void clear();

  private:
    std::ostream& out_;
    int columns_;
    RunTimer& timer_;
    std::int64_t startNanos_;
    std::int64_t shownNanos_ = -1;
    bool shown_ = false;
};

// The text of the line: "[#######-------------]  35 %  noch etwa 12 s
// Durchgang 2/5: Heap Sort (top down), unsortiert, 5000 Elemente", cut to
// columns - 1 characters (the least important part last).
std::string progressLine(const SeriesStep& step, double elapsedSeconds, int columns);
