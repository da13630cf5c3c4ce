#pragma once

#include "report/progress_bar.h"
#include "report/report_options.h"
#include "report/run_timer.h"

#include <ostream>

// tavi --report: measures the series of the options and writes its table (to
// out, or to the output file) and its plots. Files are opened before the
// measuring starts, so a wrong path is reported at once. Messages go to err;
// progress (may be nullptr) is shown while it measures. Returns the exit
// code: 0, or 1 when a file cannot be written.
int runReport(const ReportOptions& options, std::ostream& out, std::ostream& err,
              ProgressBar* progress, RunTimer& timer);

// The same on the real standard output and error, timed by the steady clock,
// with a progress bar when standard error is a terminal.
int runReportOnConsole(const ReportOptions& options);
