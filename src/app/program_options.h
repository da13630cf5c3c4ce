#pragma once

#include "model/race_pace.h"
#include "report/report_format.h"
#include "report/report_options.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a film started from the command line plays (--film): the algorithms,
// one after the other, on generated data (count and degree) or on the
// user's own numbers, starting at a speed.
struct FilmOptions {
    std::vector<int> algorithms;        // bits of the catalogue, in its order
    std::optional<std::int16_t> count;  // none: 600, as the dialog starts
    std::optional<std::int16_t> degree; // none: "unsortiert"
    std::vector<std::int64_t> numbers;  // the own data; empty: generated data
    int speedExponent = 0;              // the speed is 2 to its power
};

// What the command line asks the program to do. Without options: the dialog.
struct ProgramOptions {
    bool report = false;   // a measurement series instead of the dialog
    bool film = false;     // films from the command line instead of the dialog
    bool sound = false;    // the films start with their marks' tones on
    bool teaching = false; // the films start in the teaching view
    bool race = false;     // several algorithms race instead of films in turn
    RacePace racePace = RacePace::counts;
    std::optional<std::uint32_t> seed;        // of the random data; none: from the time of day
    ReportFormat format = ReportFormat::text; // of the table a report or a film writes
    ReportOptions reportOptions;
    FilmOptions filmOptions;
};
