#include "report/measurement_series.h"

static_assert(timingPasses >= 3, "every measurement times at least 3 runs");

std::vector<SeriesCell> seriesCells(const ReportOptions& options) {
    std::vector<SeriesCell> cells;
    for (const std::int16_t degree : options.degrees) {
        for (const int bit : options.algorithms) {
            for (const std::int16_t count : options.counts) {
                cells.push_back({bit, degree, count});
            }
        }
    }
    return cells;
}

Report measureSeries(const ReportOptions& options, std::uint32_t seed, RunTimer& timer,
                     const SeriesProgress& progress) {
    const std::int64_t minNanos = std::int64_t{options.minMs} * 1000000;
    const TimingRule passRule{(minNanos + timingPasses - 1) / timingPasses, 1};
    const std::vector<SeriesCell> cells = seriesCells(options);
    std::vector<Counts> counts(cells.size());
    std::vector<RunTimes> times(cells.size());
    const std::size_t steps = cells.size() * timingPasses;
    for (int pass = 0; pass < timingPasses; ++pass) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (progress) {
                progress({pass * cells.size() + i, steps, cells[i], pass + 1});
            }
            counts[i] = timeCell(cells[i], seed, passRule, timer, times[i]);
        }
    }
    Report report{seed, options.minMs, {}, {}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        report.measurements.push_back(measurementOf(cells[i], counts[i], times[i]));
    }
    report.growth = growthOf(report.measurements);
    return report;
}

const Growth* findGrowth(const Report& report, int bit, std::int16_t degree) {
    for (const Growth& g : report.growth) {
        if (g.bit == bit && g.degree == degree) {
            return &g;
        }
    }
    return nullptr;
}
