#pragma once

#include "model/race_pace.h"

// What the command line asks of the dialog (tavi-options passes it on).
struct DialogOptions {
    bool sound = false;    // the films start with their marks' tones on
    bool teaching = false; // the films start in the teaching view
    bool race = false;     // a run of several algorithms races them
    RacePace racePace = RacePace::counts;
};

// The program as the dialog: the main loop on the terminal, and the films it
// starts. Returns the exit status.
int runDialogProgram(const DialogOptions& options = {});
