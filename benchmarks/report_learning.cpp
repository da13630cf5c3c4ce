// How much one sort profits from the sorts before it, and whether the timing
// of the measurement series keeps it from doing so. For each algorithm,
// degree and count, the median time of one run, timed
//   repeated:  back to back on the same data (how the series timed before),
//   method:    as the series times the cell (CellTiming: the displacement and
//              a new data set before each run, where the degree has them),
//              here without the other cells between the runs, its worst case,
//   reference: each run after twice the displacement, a run that can no
//              longer profit (the displacement sorts 10 KB of numbers, so the
//              caches keep the program's data and code, as in a user's run).
// Then, for the cells that profit most and a few short ones, the median after
// 0, 1, 2, 4, 8 and 16 displacements: where one is enough.
// Prints the ratios repeated / reference and method / reference per cell and,
// per degree, the range of method / reference. A ratio well below 1 is a run
// that profited.
//
//     build/test/benchmarks/report_learning [runs] [counts...]   (default 15; 300 1250 5000)
#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/data_sets.h"
#include "report/measurement.h"
#include "report/run_timer.h"
#include "report/timing_method.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr std::uint32_t seed = 4242;
// The reference displaces this many times as much as the series does.
constexpr int referenceDisplacements = 2;
SteadyRunTimer timer;

std::int64_t timedSort(int bit) {
    const std::int64_t start = timer.nowNanos();
    algorithmCatalogue[bit].sortProcedure(comparisons, operations);
    return timer.nowNanos() - start;
}

std::int64_t median(std::vector<std::int64_t> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void generate(std::int16_t degree, std::int16_t count, std::uint32_t dataSeed) {
    setElementCount(count);
    generateTestDataFromSeed(degree, dataSeed);
}

std::int64_t repeated(const SeriesCell& cell, int runs) {
    generate(cell.degree, cell.count, seed);
    std::vector<std::int64_t> times;
    for (int r = 0; r <= runs; ++r) {
        restoreElements();
        times.push_back(timedSort(cell.bit));
    }
    times.erase(times.begin()); // the first one had not seen the data
    return median(times);
}

std::int64_t byMethod(const SeriesCell& cell, int runs) {
    CellTiming timing(cell, seed);
    for (int r = 0; r < runs; ++r) {
        timing.timeRun(timer);
    }
    return timing.measurement().medianNanos;
}

std::int64_t reference(const SeriesCell& cell, int runs) {
    const bool same = timingMethodOf(cell.degree) == TimingMethod::sameData;
    std::vector<std::int64_t> times;
    for (int r = 0; r < runs; ++r) {
        for (int d = 0; d < referenceDisplacements; ++d) {
            displaceLearnedBranches();
        }
        generate(cell.degree, cell.count, same ? seed : dataSetSeed(seed, r + 1000));
        times.push_back(timedSort(cell.bit));
    }
    return median(times);
}

std::int64_t afterDisplacements(const SeriesCell& cell, int displacements, int runs) {
    std::vector<std::int64_t> times;
    for (int r = 0; r < runs; ++r) {
        for (int d = 0; d < displacements; ++d) {
            displaceLearnedBranches();
        }
        generate(cell.degree, cell.count, seed);
        times.push_back(timedSort(cell.bit));
    }
    return median(times);
}

void displacementSweep(int runs) {
    const SeriesCell cells[] = {{8, sortedDegree, 300},       {9, reversedDegree, 1250},
                                {11, reversedDegree, 300},    {12, reversedDegree, 300},
                                {8, twoToInsertDegree, 1250}, {10, sortedDegree, 300},
                                {6, constantDegree, 300}};
    std::printf("\n%-24s %-22s %5s  median ns after 0, 1, 2, 4, 8, 16 displacements\n", "algorithm",
                "degree", "N");
    for (const SeriesCell& cell : cells) {
        std::printf("%-24s %-22s %5d ", algorithmCatalogue[cell.bit].label,
                    degreeNames[cell.degree], cell.count);
        for (const int displacements : {0, 1, 2, 4, 8, 16}) {
            std::printf(" %8lld",
                        static_cast<long long>(afterDisplacements(cell, displacements, runs)));
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<std::int16_t> counts;
    for (int i = 2; i < argc; ++i) {
        counts.push_back(static_cast<std::int16_t>(std::atoi(argv[i])));
    }
    if (counts.empty()) {
        counts = {300, 1250, 5000};
    }
    setGraphicsOn(false);
    std::printf("%-24s %-22s %5s %12s %9s %9s\n", "algorithm", "degree", "N", "reference ns",
                "rep/ref", "meth/ref");
    for (std::int16_t degree = 0; degree < std::int16_t(degreeNames.size()); ++degree) {
        double lowest = 1e9;
        double highest = 0;
        for (const std::int16_t count : counts) {
            for (int bit = 0; bit < algorithmCount; ++bit) {
                const SeriesCell cell{bit, degree, count};
                const double ref = double(reference(cell, runs));
                const double rep = double(repeated(cell, runs)) / ref;
                const double meth = double(byMethod(cell, runs)) / ref;
                lowest = std::min(lowest, meth);
                highest = std::max(highest, meth);
                std::printf("%-24s %-22s %5d %12.0f %9.2f %9.2f\n", algorithmCatalogue[bit].label,
                            degreeNames[degree], count, ref, rep, meth);
            }
        }
        std::printf("# %s: method / reference from %.2f to %.2f\n", degreeNames[degree], lowest,
                    highest);
    }
    displacementSweep(runs);
    return 0;
}
