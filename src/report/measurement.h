#pragma once

#include "report/run_timer.h"
#include "report/run_times.h"

#include <cstdint>

// One measurement of a series: an algorithm (catalogue bit) on data of one
// degree and element count.
struct SeriesCell {
    int bit;
    std::int16_t degree;
    std::int16_t count;
};

struct Counts {
    std::int32_t comparisons;
    std::int32_t operations;
};

struct Measurement {
    SeriesCell cell;
    std::int32_t comparisons;
    std::int32_t operations;
    int runs;                  // timed runs
    std::int64_t medianNanos;  // of one run
    std::int64_t minimumNanos; // of one run
};

// When timing has done enough: at least minRuns runs and together at least
// minNanos.
struct TimingRule {
    std::int64_t minNanos;
    int minRuns = 3;
};

// Every step generates the cell's data from the seed with the program's
// generator and sorts without graphics. The sorts count into the program's
// counters, as in a run of the dialog: the same places in memory in every run
// of the program, so that the timings of two runs compare.

// Sorts one fresh copy untimed, to warm the caches and the branch predictors,
// then times the sort call alone on fresh copies until the rule is met and
// adds the runs to times. Returns the counts of the untimed sort.
Counts timeCell(const SeriesCell& cell, std::uint32_t seed, const TimingRule& rule, RunTimer& timer,
                RunTimes& times);

Measurement measurementOf(const SeriesCell& cell, const Counts& counts, const RunTimes& times);

// timeCell with the rule, as one measurement.
Measurement measureCell(const SeriesCell& cell, std::uint32_t seed, const TimingRule& rule,
                        RunTimer& timer);
