#pragma once

#include "report/run_timer.h"
#include "report/run_times.h"
#include "report/timing_method.h"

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

// The least and the most a count came to over the data sets of a measurement.
struct CountRange {
    std::int32_t least;
    std::int32_t most;
    bool spread() const { return least != most; }
};

struct Measurement {
    SeriesCell cell;
    std::int32_t comparisons; // of the first data set: what "Auswertung" shows for the seed
    std::int32_t operations;
    CountRange comparisonRange; // over every data set sorted
    CountRange operationRange;
    TimingMethod method;
    std::int64_t runs;         // timed runs
    std::int64_t dataSets;     // different data sets among them
    std::int64_t medianNanos;  // of one run
    std::int64_t minimumNanos; // of one run
};

// When a measurement has done enough: at least minRuns runs, and together at
// least minNanos of measuring time (each run with what comes before it: the
// displacement and the generation of its data).
struct TimingRule {
    std::int64_t minNanos;
    int minRuns = 3;
};

// A measurement while it is being timed, one run at a time. Run k comes after
// the displacement (report/timing_method.h) and sorts data set k of the cell's
// degree and count (or the first one, where the degree's data never differ),
// generated from the series' seed with the program's generator, without
// graphics. The sorts count into the program's counters,
// as in a run of the dialog.
class CellTiming {
  public:
    CellTiming(const SeriesCell& cell, std::uint32_t seed);

    // Prepares and times the next run: the clock is read before the
    // preparation and around the sort call, the thread's processor time
    // around that; a run lasts the shorter of the two.
    void timeRun(RunTimer& timer);

    bool done(const TimingRule& rule) const;
    // How much of the rule is met, 0..1.
    double share(const TimingRule& rule) const;
    std::int64_t runs() const { return times_.count(); }
    const SeriesCell& cell() const { return cell_; }

    Measurement measurement() const;

  private:
    void prepareRun() const;

    SeriesCell cell_;
    std::uint32_t seed_;
    TimingMethod method_;
    RunTimes times_;
    std::int64_t spentNanos_ = 0;
    Counts first_{};
    CountRange comparisons_{};
    CountRange operations_{};
};

// One cell timed alone until the rule is met.
Measurement measureCell(const SeriesCell& cell, std::uint32_t seed, const TimingRule& rule,
                        RunTimer& timer);
