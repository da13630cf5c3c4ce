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
    PictureEncoder encodePictures;   // needed with a plots directory
};

// tavi --report: measures the series of the options and writes its table (to
// out, or to the output file) and its pictures. The plots directory is made
// and every file reserved before the measuring starts, so that a wrong path
// is reported at once; the files are put in place only when all are complete
// (report/output_files.h). Returns the exit code: 0, or 1 when a file cannot
// be written, with a German message on err.
int runReport(const ReportOptions& options, ReportContext& context);

// The same on the real standard output and error, timed by the steady clock,
// with a progress bar when standard error is a terminal, and with the picture
// module loaded when pictures are asked for.
int runReportOnConsole(const ReportOptions& options);
