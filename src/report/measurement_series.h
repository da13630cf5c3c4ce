#pragma once

#include "report/growth.h"
#include "report/measurement.h"
#include "report/report_options.h"
#include "report/run_timer.h"

#include <cstddef>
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

// The series times in passes over all its cells, each pass with its share of
// the time: the runs of one measurement are spread over the whole series, so
// that a short disturbance of the machine (another program on the core, a
// slower spell of the processor) spoils at most one of its parts.
inline constexpr int timingPasses = 5;

// Where the series stands: before measuring `next` in pass `pass` (from 1).
struct SeriesStep {
    std::size_t done;
    std::size_t total;
    SeriesCell next;
    int pass;
};

using SeriesProgress = std::function<void(const SeriesStep& step)>;

// The measurements of the options, in the order they are measured and written.
std::vector<SeriesCell> seriesCells(const ReportOptions& options);

// Measures every cell of the options on data generated from the seed, in
// timingPasses passes: each pass sorts every cell once untimed, then times at
// least 1 run and a timingPasses-th part of minMs (so at least 3 runs and
// minMs in all). The counts are those of the untimed sorts, equal in every pass.
Report measureSeries(const ReportOptions& options, std::uint32_t seed, RunTimer& timer,
                     const SeriesProgress& progress = {});

// The growth figures of an algorithm and degree of the report (nullptr if none).
const Growth* findGrowth(const Report& report, int bit, std::int16_t degree);
