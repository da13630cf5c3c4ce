#pragma once

#include "model/race_pace.h"
#include "report/report_options.h"

// What the command line asks the program to do. Without options: the dialog.
struct ProgramOptions {
    bool report = false;   // a measurement series instead of the dialog
    bool sound = false;    // the films start with their marks' tones on
    bool teaching = false; // the films start in the teaching view
    bool race = false;     // a run of several algorithms races them
    RacePace racePace = RacePace::counts;
    ReportOptions reportOptions;
};
