#include "app/benchmark_run.h"
#include "data/random_source.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/tui/application.h"
#include "report/measurement.h"
#include "support/headless_film.h"
#include "support/memory_backend.h"
#include "support/program_records.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A timer for the report that advances 1 µs at every reading.
struct StepTimer final : RunTimer {
    std::int64_t now = 0;
    std::int64_t nowNanos() override { return now += 1000; }
    std::int64_t threadCpuNanos() override { return now; }
};

// "Auswertung" after a run of all fourteen algorithms with the program's data,
// against the report's measurements of the same data: for each degree at one
// count (each count once, films included), every algorithm's two counts agree.
TEST(ReportCountsTest, TheReportCountsWhatTheResultsTableShows) {
    ScopedProgramRecords records;
    HeadlessFilm film;
    MemoryBackend backend;
    Application app(backend);
    app.init();
    clearResultTable();
    film.clock.clock.time = {9, 41, 27, 58};
    const std::uint32_t seed = seedOfTime(film.clock.clock.time);
    for (int degree = 0; degree < degreeChoices; ++degree) {
        const int countIndex = degree;
        sortSettings.countIndex = static_cast<std::int16_t>(countIndex);
        sortSettings.degreeIndex = static_cast<std::int16_t>(degree);
        sortSettings.algorithmMask = 16383;
        backend.press(Key::escape); // closes "Auswertung"
        runBenchmark(FilmStage{.markCostMicros = 0});
        const ResultBlock& block = resultBlock(countIndex, degree);
        for (int bit = 0; bit < algorithmCount; ++bit) {
            SCOPED_TRACE(std::string(algorithmCatalogue[bit].label) + ", " + degreeNames[degree] +
                         ", " + std::to_string(elementCounts[countIndex]));
            StepTimer timer;
            const Measurement m =
                measureCell({bit, static_cast<std::int16_t>(degree), elementCounts[countIndex]},
                            seed, {0, 3}, timer);
            EXPECT_EQ(std::to_string(m.comparisons), block.row(resultRowOf(bit)).comparisonsText);
            EXPECT_EQ(std::to_string(m.operations), block.row(resultRowOf(bit)).operationsText);
        }
    }
}

} // namespace
