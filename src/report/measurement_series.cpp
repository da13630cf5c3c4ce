/*
 * Plans and runs a whole measurement series. seriesCells lays out the cells, measureSeries keeps
 * one CellTiming for each and times them in rounds until none is open, then collects the results
 * in cell order and derives the growth figures. Cells that need more runs stay longer, without
 * changing the order of the output.
 */
#include "report/measurement_series.h"

#include <cstddef>

// The count varies fastest, so the measurements of one algorithm and degree stand together.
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
    // Widened before multiplying: 3000 ms is already 3,000,000,000 ns, too much for a 32-bit int.
    const TimingRule rule{std::int64_t{options.minMs} * 1'000'000, minimumRuns};
    std::vector<CellTiming> timings;
    for (const SeriesCell& cell : seriesCells(options)) {
        timings.emplace_back(cell, seed);
    }
    std::vector<std::size_t> open(timings.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
        open[i] = i;
    }
    double shareSum = 0;
    std::vector<std::size_t> still; // the open cells of the next round
    still.reserve(open.size());
    while (!open.empty()) {
        still.clear();
        for (const std::size_t i : open) {
            CellTiming& timing = timings[i];
            if (progress) {
                progress({shareSum / double(timings.size()), timing.cell(), timing.runs() + 1});
            }
            const double before = timing.share(rule);
            timing.timeRun(timer);
            // Adding only the gain of this run keeps the sum current without asking every cell
            // again; two cells at 0.5 and 1 give 1.5 / 2 = 0.75.
            shareSum += timing.share(rule) - before;
            if (!timing.done(rule)) {
                still.push_back(i);
            }
        }
        open.swap(still);
    }
    Report report{seed, options.minMs, {}, {}};
    for (const CellTiming& timing : timings) {
        report.measurements.push_back(timing.measurement());
    }
    report.growth = growthOf(report.measurements);
    return report;
}

// The pointer leads into the report and holds only while its growth list is unchanged.
const Growth* findGrowth(const Report& report, int bit, std::int16_t degree) {
    for (const Growth& g : report.growth) {
        if (g.bit == bit && g.degree == degree) {
            return &g;
        }
    }
    return nullptr;
}
