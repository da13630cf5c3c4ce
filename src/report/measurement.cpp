/*
 * Times one sort on one kind of data until a rule is satisfied. Each timeRun prepares fresh data,
 * sorts it between clock readings and adds the counts and the time to the cell's totals; done and
 * share compare these totals with the rule, and measurement sums them up. The sorts and the data
 * generator work on program-wide state, so runs must not overlap.
 */
#include "report/measurement.h"

#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "report/data_sets.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"

#include <algorithm>

namespace {

void widen(CountRange& range, std::int32_t value, bool first) {
    range.least = first ? value : std::min(range.least, value);
    range.most = first ? value : std::max(range.most, value);
}

} // namespace

CellTiming::CellTiming(const SeriesCell& cell, std::uint32_t seed)
    : cell_(cell), seed_(seed), method_(timingMethodOf(cell.degree)) {}

// runs() still counts only finished runs here and so numbers the coming data set from 0. Run 0
// uses the series' seed itself, which dataSetSeed returns for data set 0.
void CellTiming::prepareRun() const {
    displaceLearnedBranches();
    const bool sameData = method_ == TimingMethod::sameData;
    setElementCount(cell_.count);
    generateTestDataFromSeed(cell_.degree, sameData ? seed_ : dataSetSeed(seed_, runs()));
}

void CellTiming::timeRun(RunTimer& timer) {
    setGraphicsOn(false);
    const SortProcedure sort = algorithmCatalogue[cell_.bit].sortProcedure;
    const std::int64_t prepared = timer.nowNanos();
    prepareRun();
    const std::int64_t cpuStart = timer.threadCpuNanos();
    const std::int64_t start = timer.nowNanos();
    sort(comparisons, operations);
    const std::int64_t end = timer.nowNanos();
    const std::int64_t cpuEnd = timer.threadCpuNanos();
    // Must be read before times_.add, which raises runs().
    const bool first = runs() == 0;
    if (first) {
        first_ = {comparisons, operations};
    }
    widen(comparisons_, comparisons, first);
    widen(operations_, operations, first);
    // A run during which the system gave the processor to other programs
    // lasted the processor time it got (which brackets the clock readings).
    times_.add(std::min(end - start, cpuEnd - cpuStart));
    // Counts wall time including preparation, unlike the time recorded for the run: 5 ms of
    // sorting with 3 ms of processor time records 3 ms but spends 5 ms and the preparation.
    spentNanos_ += end - prepared;
}

bool CellTiming::done(const TimingRule& rule) const {
    // At least one run is required even by a rule of 0, so that there is a time to report.
    return runs() >= std::max(1, rule.minRuns) && spentNanos_ >= rule.minNanos;
}

// The part that lags behind decides: 1 of 3 runs and half the time give 1/3. A requirement of 0
// counts as met.
double CellTiming::share(const TimingRule& rule) const {
    const double ofRuns = rule.minRuns > 0 ? double(runs()) / rule.minRuns : 1.0;
    const double ofTime = rule.minNanos > 0 ? double(spentNanos_) / double(rule.minNanos) : 1.0;
    return std::min({1.0, ofRuns, ofTime});
}

Measurement CellTiming::measurement() const {
    const std::int64_t dataSets = method_ == TimingMethod::sameData ? 1 : runs();
    return {cell_,
            first_.comparisons,
            first_.operations,
            comparisons_,
            operations_,
            method_,
            runs(),
            std::min(dataSets, runs()),
            times_.median(),
            times_.minimum()};
}

Measurement measureCell(const SeriesCell& cell, std::uint32_t seed, const TimingRule& rule,
                        RunTimer& timer) {
    CellTiming timing(cell, seed);
    while (!timing.done(rule)) {
        timing.timeRun(timer);
    }
    return timing.measurement();
}
