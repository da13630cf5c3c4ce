#include "data/elements.h"
#include "data/test_data.h"
#include "fake_run_timer.h"
#include "model/algorithm_catalogue.h"
#include "report/measurement.h"
#include "report/measurement_series.h"
#include "screen/sort_screen.h"
#include "support/program_records.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

constexpr std::uint32_t seed = 4711;

// Every test here generates data and sorts: the program's records are put back.
struct MeasurementTest : ::testing::Test {
    ScopedProgramRecords records;
};
using MeasurementSeriesTest = MeasurementTest;

std::vector<std::int16_t> generated(std::int16_t degree, std::int16_t count) {
    setElementCount(count);
    generateTestDataFromSeed(degree, seed);
    return {savedElements.begin() + 1, savedElements.begin() + 1 + count};
}

Counts sortedOnce(int bit, std::int16_t degree, std::int16_t count) {
    generated(degree, count);
    restoreElements();
    std::int32_t c = -1;
    std::int32_t o = -1;
    algorithmCatalogue[bit].sortProcedure(c, o);
    return {c, o};
}

TEST_F(MeasurementTest, RunsUntilEnoughRunsAndEnoughTime) {
    const struct {
        std::vector<std::int64_t> lengths;
        TimingRule rule;
        int runs;
        std::int64_t median;
        std::int64_t minimum;
    } cases[] = {
        {{5, 3, 9}, {0, 3}, 3, 5, 3},        // three runs are the least
        {{10}, {45, 3}, 5, 10, 10},          // until 50 >= 45
        {{40, 2, 3, 50}, {45, 3}, 3, 3, 2},  // 45 after three runs
        {{1000}, {1, 1}, 1, 1000, 1000},     // a rule for one pass of a series
        {{7, 1, 1, 1, 1}, {10, 3}, 4, 1, 1}, // 10 after four runs
    };
    for (const auto& c : cases) {
        FakeRunTimer timer(c.lengths);
        const Measurement m = measureCell({0, unsortedDegree, 50}, seed, c.rule, timer);
        EXPECT_EQ(m.runs, c.runs);
        EXPECT_EQ(m.medianNanos, c.median);
        EXPECT_EQ(m.minimumNanos, c.minimum);
        EXPECT_EQ(timer.readings, 2 * c.runs) << "the clock is read around each sort only";
    }
}

TEST_F(MeasurementTest, EveryRunSortsAFreshCopyOfTheGeneratedDataWithoutGraphics) {
    setGraphicsOn(true);
    FakeRunTimer timer;
    timer.noteData = true;
    const Measurement m = measureCell({8, nearlySortedDegree, 300}, seed, {0, 4}, timer);
    EXPECT_FALSE(graphicsOn);
    ASSERT_EQ(timer.startData.size(), 4U);
    const std::vector<std::int16_t> data = generated(nearlySortedDegree, 300);
    for (const auto& start : timer.startData) {
        EXPECT_EQ(start, data);
    }
    EXPECT_EQ(m.cell.bit, 8);
    EXPECT_EQ(m.cell.count, 300);
}

TEST_F(MeasurementTest, CountsAreThoseOfOneSortOfTheSeededData) {
    for (int bit = 0; bit < algorithmCount; ++bit) {
        for (const std::int16_t degree : {unsortedDegree, twoToInsertDegree}) {
            FakeRunTimer timer;
            const Measurement m = measureCell({bit, degree, 600}, seed, {0, 3}, timer);
            const Counts expected = sortedOnce(bit, degree, 600);
            EXPECT_EQ(m.comparisons, expected.comparisons) << bit << " " << degree;
            EXPECT_EQ(m.operations, expected.operations) << bit << " " << degree;
        }
    }
}

ReportOptions smallSeries() {
    ReportOptions options;
    options.algorithms = {0, 8};
    options.degrees = {unsortedDegree, constantDegree};
    options.counts = {50, 300};
    options.minMs = 1;
    return options;
}

TEST_F(MeasurementSeriesTest, CellsByDegreeThenAlgorithmThenCount) {
    std::vector<std::tuple<int, int, int>> order;
    for (const SeriesCell& cell : seriesCells(smallSeries())) {
        order.emplace_back(cell.degree, cell.bit, cell.count);
    }
    const std::vector<std::tuple<int, int, int>> expected{{0, 0, 50},  {0, 0, 300}, {0, 8, 50},
                                                          {0, 8, 300}, {5, 0, 50},  {5, 0, 300},
                                                          {5, 8, 50},  {5, 8, 300}};
    EXPECT_EQ(order, expected);
}

TEST_F(MeasurementSeriesTest, TimesEveryCellInEachPassAndReportsTheProgress) {
    FakeRunTimer timer(100'000); // 0.1 ms a run: 1 ms needs 10 runs, 2 a pass
    std::vector<SeriesStep> steps;
    const Report report =
        measureSeries(smallSeries(), seed, timer, [&](const SeriesStep& s) { steps.push_back(s); });
    const std::vector<SeriesCell> cells = seriesCells(smallSeries());
    ASSERT_EQ(steps.size(), cells.size() * timingPasses);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].done, i);
        EXPECT_EQ(steps[i].total, steps.size());
        EXPECT_EQ(steps[i].pass, static_cast<int>(i / cells.size()) + 1);
        EXPECT_EQ(steps[i].next.bit, cells[i % cells.size()].bit);
    }
    ASSERT_EQ(report.measurements.size(), cells.size());
    for (const Measurement& m : report.measurements) {
        EXPECT_EQ(m.runs, 2 * timingPasses) << "a fifth of 1 ms in each pass";
        EXPECT_EQ(m.medianNanos, 100'000);
    }
    EXPECT_EQ(report.seed, seed);
    EXPECT_EQ(report.minMs, 1);
    EXPECT_EQ(report.growth.size(), 4U) << "one figure per algorithm and degree";
}

TEST_F(MeasurementSeriesTest, AtLeastThreeRunsAndMinMsInAll) {
    for (const int minMs : {0, 1, 7}) {
        ReportOptions options = smallSeries();
        options.minMs = minMs;
        FakeRunTimer timer(300'000);
        for (const Measurement& m : measureSeries(options, seed, timer).measurements) {
            EXPECT_GE(m.runs, 3);
            EXPECT_GE(m.runs * 300'000, minMs * 1'000'000) << minMs;
        }
    }
}

TEST_F(MeasurementSeriesTest, TheSameSeedGivesTheSameCountsAnotherSeedOtherData) {
    ReportOptions options = smallSeries();
    options.minMs = 0;
    FakeRunTimer timer;
    const Report first = measureSeries(options, seed, timer);
    const Report again = measureSeries(options, seed, timer);
    const Report other = measureSeries(options, seed + 1, timer);
    bool otherDiffers = false;
    for (std::size_t i = 0; i < first.measurements.size(); ++i) {
        EXPECT_EQ(first.measurements[i].comparisons, again.measurements[i].comparisons);
        EXPECT_EQ(first.measurements[i].operations, again.measurements[i].operations);
        otherDiffers |= first.measurements[i].operations != other.measurements[i].operations;
    }
    EXPECT_TRUE(otherDiffers) << "random data depends on the seed";
}

} // namespace
