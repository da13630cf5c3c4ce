#pragma once

#include "report/growth.h"
#include "report/measurement.h"
#include "report/report_options.h"
#include "report/run_timer.h"

#include <cstdint>
#include <functional>
#include <vector>

// The results of a measurement series: every measurement, by degree, then
// algorithm, then element count, and the growth figures of each algorithm and
// degree.
struct Report {
    std::uint32_t seed;
    int minMs;
    std::vector<Measurement> measurements;
    std::vector<Growth> growth;
};

// Every measurement times at least this many runs.
inline constexpr int minimumRuns = 3;

// Where the series stands: before run `run` (from 1) of the cell `next`.
struct SeriesStep {
    double share; // of the whole series done, 0..1
    SeriesCell next;
    std::int64_t run;
};

using SeriesProgress = std::function<void(const SeriesStep& step)>;

// The measurements of the options, in the order they are measured and written.
std::vector<SeriesCell> seriesCells(const ReportOptions& options);

// Measures every cell of the options on data generated from the seed. The
// series goes in rounds: each round times one run of every cell that has not
// yet done minimumRuns runs and minMs of measuring time, in the order of the
// cells. So the runs of one cell are spread over the series, and between two
// of them lie the runs of the others.
Report measureSeries(const ReportOptions& options, std::uint32_t seed, RunTimer& timer,
                     const SeriesProgress& progress = {});

// The growth figures of an algorithm and degree of the report (nullptr if none).
const Growth* findGrowth(const Report& report, int bit, std::int16_t degree);
