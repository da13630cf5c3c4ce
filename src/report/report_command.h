#pragma once

#include "plot/plot_module.h"
#include "report/progress_bar.h"
#include "report/report_options.h"
#include "report/run_timer.h"

#include <ostream>

// Where a report goes and what it uses.
struct ReportContext {
    std::ostream& out; // the table, unless it goes to the output file
    std::ostream& err; // messages
    RunTimer& timer;
    ProgressBar* progress = nullptr; // shown while it measures, if any
    PictureWriter writePictures;     // needed with a plots directory
};

// tavi --report: measures the series of the options and writes its table (to
// out, or to the output file) and its pictures. Files and the plots directory
// are opened before the measuring starts, so a wrong path is reported at once.
// Returns the exit code: 0, or 1 when a file cannot be written.
int runReport(const ReportOptions& options, ReportContext& context);

// The same on the real standard output and error, timed by the steady clock,
// with a progress bar when standard error is a terminal, and with the picture
// module loaded when pictures are asked for.
int runReportOnConsole(const ReportOptions& options);
