// The fourteen sort procedures at 5000 elements without graphics, each beside
// std::sort and std::stable_sort (std::greater, same data), for three degrees
// of presortedness. Every iteration restores the generated data and sorts it;
// BM_Restore times the restore alone, and the table at the end takes it off.

#include "data/elements.h"
#include "data/test_data.h"
#include "fixed_test_data.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "ratio_reporter.h"
#include "screen/sort_screen.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::int16_t benchmarkCount = 5000;
constexpr std::array<std::int16_t, 3> benchmarkDegrees{unsortedDegree, reversedDegree,
                                                       sortedDegree};

using DataSorter = void (*)();

void stdSort() {
    // The data lies in slots 1 to elementCount, so both ends are shifted by one and slot 0 stays
    // untouched.
    std::sort(elements.begin() + 1, elements.begin() + 1 + elementCount, std::greater<>());
}

void stdStableSort() {
    std::stable_sort(elements.begin() + 1, elements.begin() + 1 + elementCount, std::greater<>());
}

bool sortedNonIncreasing() {
    // Equal neighbours pass, since the check fails where an element is greater than the one before
    // it: 5, 5, 3 passes and 3, 5 does not.
    return std::is_sorted(elements.begin() + 1, elements.begin() + 1 + elementCount,
                          std::greater<>());
}

// The timed loop: restore, sort. Checks the result once at the end.
template <typename Sort> void timeRestoreAndSort(benchmark::State& state, Sort sort) {
    for (auto _ : state) {
        // Belongs inside the loop: the sort leaves the data in order, and without the restore the
        // next iteration would time the sorting of sorted data.
        restoreElements();
        sort();
        // Makes the compiler treat memory as read here, so that it cannot drop the writes of the
        // sort.
        benchmark::ClobberMemory();
    }
    if (!sortedNonIncreasing()) {
        // Marks the run as failed, so RatioReporter keeps its time out of the table.
        state.SkipWithError("the data is not in non-increasing order");
    }
}

void benchmarkProcedure(benchmark::State& state, SortProcedure procedure,
                        const ElementArray& data) {
    useTestData(data, benchmarkCount);
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    // The counts are captured by reference, so the values reported below are those the procedure
    // left after the last iteration.
    timeRestoreAndSort(state, [&] { procedure(comparisons, operations); });
    state.counters["comparisons"] = comparisons;
    state.counters["operations"] = operations;
}

void benchmarkStandardSort(benchmark::State& state, DataSorter sorter, const ElementArray& data) {
    useTestData(data, benchmarkCount);
    timeRestoreAndSort(state, sorter);
}

// The loop of timeRestoreAndSort without the sort, so that its time can be subtracted from the
// others. What is added around the sort there has to be added here too.
void benchmarkRestore(benchmark::State& state, const ElementArray& data) {
    useTestData(data, benchmarkCount);
    for (auto _ : state) {
        restoreElements();
        benchmark::ClobberMemory();
    }
}

// In the order of benchmarkDegrees. main fills it before it registers the benchmarks that use it.
std::array<ElementArray, benchmarkDegrees.size()> degreeData;

// Enters one degree's benchmarks with the library and, under the same name strings, with the
// reporter, which finds the times by them. The addRow calls set the order of the table: the two
// standard sorts, then the catalogue.
void registerDegree(RatioReporter& reporter, const std::string& degree, const ElementArray& data) {
    const std::string stdSortName = "BM_StdSort/" + degree;
    const std::string stableName = "BM_StdStableSort/" + degree;
    reporter.setBaselines(degree, {stdSortName, stableName});
    benchmark::RegisterBenchmark(stdSortName.c_str(), benchmarkStandardSort, stdSort, data)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(stableName.c_str(), benchmarkStandardSort, stdStableSort, data)
        ->Unit(benchmark::kMicrosecond);
    reporter.addRow({degree, "std::sort", stdSortName});
    reporter.addRow({degree, "std::stable_sort", stableName});
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        const std::string name = std::string("BM_Sort/") + entry.label + "/" + degree;
        benchmark::RegisterBenchmark(name.c_str(), benchmarkProcedure, entry.sortProcedure, data)
            ->Unit(benchmark::kMicrosecond);
        reporter.addRow({degree, entry.label, name});
    }
}

// Colours as the standard console output does by default: on a terminal,
// unless --benchmark_color says false or no.
benchmark::ConsoleReporter::OutputOptions consoleOptions(int argc, char** argv) {
    bool colour = isatty(STDOUT_FILENO) != 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--benchmark_color=false" || argument == "--benchmark_color=no") {
            colour = false;
        }
    }
    return colour ? benchmark::ConsoleReporter::OO_ColorTabular
                  : benchmark::ConsoleReporter::OO_Tabular;
}

} // namespace

int main(int argc, char** argv) {
    setGraphicsOn(false);
    for (std::size_t d = 0; d < benchmarkDegrees.size(); ++d) {
        degreeData[d] = fixedTestData(benchmarkCount, benchmarkDegrees[d]);
    }

    const std::string restoreName = "BM_Restore";
    // Has to come before Initialize, which removes the flags it knows from argv; consoleOptions
    // would then miss the colour flag.
    RatioReporter reporter(restoreName, consoleOptions(argc, argv));
    // One degree's data serves for all three, as the restore covers the same count of elements
    // each time.
    benchmark::RegisterBenchmark(restoreName.c_str(), benchmarkRestore, degreeData[0])
        ->Unit(benchmark::kMicrosecond);
    for (std::size_t d = 0; d < benchmarkDegrees.size(); ++d) {
        registerDegree(reporter, degreeNames[static_cast<std::size_t>(benchmarkDegrees[d])],
                       degreeData[d]);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Hands results to the reporter as they come in and calls its Finalize at the end, which
    // writes the table. Benchmarks and rows must be complete by now.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
