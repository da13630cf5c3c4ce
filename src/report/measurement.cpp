#include "report/measurement.h"

#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"

#include <vector>

Counts timeCell(const SeriesCell& cell, std::uint32_t seed, const TimingRule& rule, RunTimer& timer,
                RunTimes& times) {
    setGraphicsOn(false);
    setElementCount(cell.count);
    generateTestDataFromSeed(cell.degree, seed);
    const SortProcedure sort = algorithmCatalogue[cell.bit].sortProcedure;
    restoreElements();
    sort(comparisons, operations);
    const Counts counts{comparisons, operations};
    std::vector<std::int64_t> runs;
    std::int64_t total = 0;
    while (static_cast<int>(runs.size()) < rule.minRuns || total < rule.minNanos) {
        restoreElements();
        const std::int64_t start = timer.nowNanos();
        sort(comparisons, operations);
        const std::int64_t run = timer.nowNanos() - start;
        runs.push_back(run);
        total += run;
    }
    times.add(runs);
    return counts;
}

Measurement measurementOf(const SeriesCell& cell, const Counts& counts, const RunTimes& times) {
    return {cell,          counts.comparisons, counts.operations,
            times.count(), times.median(),     times.minimum()};
}

Measurement measureCell(const SeriesCell& cell, std::uint32_t seed, const TimingRule& rule,
                        RunTimer& timer) {
    RunTimes times;
    const Counts counts = timeCell(cell, seed, rule, timer, times);
    return measurementOf(cell, counts, times);
}
