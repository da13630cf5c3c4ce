/*
 * Checks how a single cell, one algorithm on one degree and count, is timed, and how a series of
 * such cells is measured in rounds. The fake timer supplies the clock readings, so run counts,
 * medians and progress can be worked out beforehand, while data and sorts are real. Expected
 * counts come from running the same sort procedure directly on data generated from the same seed.
 * Measuring and these helpers work on the same program-wide elements, so each call overwrites the
 * data of the one before.
 */
#include "data/elements.h"
#include "data/test_data.h"
#include "fake_run_timer.h"
#include "model/algorithm_catalogue.h"
#include "report/data_sets.h"
#include "report/measurement.h"
#include "report/measurement_series.h"
#include "screen/sort_screen.h"
#include "support/program_records.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

constexpr std::uint32_t seed = 4711;

// Every test here generates data and sorts: the program's records are put back.
struct MeasurementTest : ::testing::Test {
    // A new fixture is built for each test: the records are taken before its body runs and put
    // back when the fixture is destroyed.
    ScopedProgramRecords records;
};
using MeasurementSeriesTest = MeasurementTest;

std::vector<std::int16_t> generated(std::int16_t degree, std::int16_t count,
                                    std::uint32_t dataSeed) {
    setElementCount(count);
    generateTestDataFromSeed(degree, dataSeed);
    // The elements start at index 1, so position 0 is skipped. The result is a copy and stays as
    // it is when other data are generated later.
    return {savedElements.begin() + 1, savedElements.begin() + 1 + count};
}

// Gives the counts to compare a measurement with. The list returned by generated() is dropped, as
// the call is made for the data it leaves behind, and both counts start at -1, which is no
// possible count, so a procedure that did not set them would be noticed.
Counts sortedOnce(int bit, std::int16_t degree, std::int16_t count, std::uint32_t dataSeed) {
    generated(degree, count, dataSeed);
    restoreElements();
    std::int32_t c = -1;
    std::int32_t o = -1;
    algorithmCatalogue[bit].sortProcedure(c, o);
    return {c, o};
}

TEST_F(MeasurementTest, RunsUntilEnoughRunsAndEnoughMeasuringTime) {
    // The rule gives the measuring time first and the least number of runs second, and both must
    // be met. In the third case 40 + 2 + 3 = 45 is reached after three runs, so the 50 is never
    // used and the median of the three is 3. The preparation helps to fill the measuring time but
    // does not enter the median or minimum.
    const struct {
        std::vector<std::int64_t> lengths;
        std::int64_t preparation;
        TimingRule rule;
        std::int64_t runs;
        std::int64_t median;
        std::int64_t minimum;
    } cases[] = {
        {{5, 3, 9}, 0, {0, 3}, 3, 5, 3},        // three runs are the least
        {{10}, 0, {45, 3}, 5, 10, 10},          // until 50 >= 45
        {{40, 2, 3, 50}, 0, {45, 3}, 3, 3, 2},  // 45 after three runs
        {{10}, 5, {45, 3}, 3, 10, 10},          // the preparation counts: 3 x 15
        {{10}, 90, {1000, 3}, 10, 10, 10},      // 10 x (90 + 10)
        {{1000}, 0, {1, 1}, 1, 1000, 1000},     // one run is enough for this rule
        {{7, 1, 1, 1, 1}, 0, {10, 3}, 4, 1, 1}, // 10 after four runs
    };
    for (const auto& c : cases) {
        // A new timer for each case, since its position in the list of lengths and its count of
        // readings go on from call to call.
        FakeRunTimer timer(c.lengths, c.preparation);
        const Measurement m = measureCell({0, unsortedDegree, 50}, seed, c.rule, timer);
        EXPECT_EQ(m.runs, c.runs);
        EXPECT_EQ(m.medianNanos, c.median);
        EXPECT_EQ(m.minimumNanos, c.minimum);
        // The fake timer tells the phases of a run apart by counting its readings in threes, so
        // one reading more or less would shift each later run.
        EXPECT_EQ(timer.readings, 3 * c.runs) << "before the preparation and around each sort";
    }
}

// While the system runs another program, the clock goes on and the thread's
// processor time stands still: the run lasted the time it ran.
TEST_F(MeasurementTest, ARunTheSystemInterruptedCountsTheTimeItRan) {
    FakeRunTimer timer({400, 700, 500}, 50);
    // The clock gains 4 ms with each run. Lengths taken from it would be about 4'000'500 ns, not
    // the 500 expected below, which is the middle of 400, 500 and 700.
    timer.descheduledNanos = 4'000'000;
    const Measurement m = measureCell({0, unsortedDegree, 50}, seed, {0, 3}, timer);
    EXPECT_EQ(m.runs, 3);
    EXPECT_EQ(m.medianNanos, 500);
    EXPECT_EQ(m.minimumNanos, 400);
}

TEST_F(MeasurementTest, EachDegreeHasItsMethod) {
    // The position in the list is the degree.
    const TimingMethod expected[] = {
        TimingMethod::freshData, TimingMethod::sameData,  TimingMethod::sameData,
        TimingMethod::freshData, TimingMethod::freshData, TimingMethod::sameData,
        TimingMethod::freshData,
    };
    for (std::int16_t degree = 0; degree < 7; ++degree) {
        EXPECT_EQ(timingMethodOf(degree), expected[degree]) << degree;
    }
}

// Run k sorts data set k of the degree, the first one is the seed's own data;
// where the degree's data never differ, every run sorts the first data set.
TEST_F(MeasurementTest, EveryRunSortsItsOwnDataSetWithoutGraphics) {
    for (const std::int16_t degree :
         {unsortedDegree, sortedDegree, constantDegree, twoToInsertDegree, nearlySortedDegree}) {
        SCOPED_TRACE(degree);
        // Switched on first, so that finding it off afterwards shows that measuring turned it off.
        setGraphicsOn(true);
        FakeRunTimer timer;
        timer.noteData = true;
        const Measurement m = measureCell({8, degree, 300}, seed, {0, 6}, timer);
        EXPECT_FALSE(graphicsOn);
        ASSERT_EQ(timer.startData.size(), 6U);
        const bool same = timingMethodOf(degree) == TimingMethod::sameData;
        std::set<std::vector<std::int16_t>> distinct;
        for (std::size_t k = 0; k < timer.startData.size(); ++k) {
            const std::uint32_t dataSeed = same ? seed : dataSetSeed(seed, std::int64_t(k));
            // generated() overwrites the program's data, which does no harm here: the measurement
            // is over and the timer keeps copies.
            EXPECT_EQ(timer.startData[k], generated(degree, 300, dataSeed)) << k;
            // Equal data sets fall together in the set, so its size is the number of different
            // ones: 1 where the data stay the same, otherwise 6.
            distinct.insert(timer.startData[k]);
        }
        EXPECT_EQ(timer.startData[0], generated(degree, 300, seed));
        EXPECT_EQ(distinct.size(), same ? 1U : 6U);
        EXPECT_EQ(m.dataSets, same ? 1 : 6);
        EXPECT_EQ(m.method, timingMethodOf(degree));
    }
}

TEST_F(MeasurementTest, TheSeriesSeedGivesDataSetZeroAndDerivedSeedsTheOthers) {
    std::set<std::uint32_t> seeds;
    for (std::int64_t k = 0; k < 1000; ++k) {
        seeds.insert(dataSetSeed(seed, k));
    }
    EXPECT_EQ(dataSetSeed(seed, 0), seed);
    EXPECT_EQ(seeds.size(), 1000U) << "no two data sets alike";
    // Series with neighbouring seeds must not share their second data set either.
    EXPECT_NE(dataSetSeed(seed, 1), dataSetSeed(seed + 1, 1));
}

// The counts are those of the first data set, what "Auswertung" shows for the
// seed; the ranges cover every data set sorted.
TEST_F(MeasurementTest, CountsOfTheFirstDataSetAndTheirRangeOverAllOfThem) {
    for (int bit = 0; bit < algorithmCount; ++bit) {
        for (const std::int16_t degree : {unsortedDegree, sortedDegree, twoToInsertDegree}) {
            SCOPED_TRACE(std::string(algorithmCatalogue[bit].label) + " " + std::to_string(degree));
            FakeRunTimer timer;
            // Four runs take data sets 0 to 3, or the first one four times where the degree's data
            // never differ.
            const Measurement m = measureCell({bit, degree, 600}, seed, {0, 4}, timer);
            const Counts first = sortedOnce(bit, degree, 600, seed);
            EXPECT_EQ(m.comparisons, first.comparisons);
            EXPECT_EQ(m.operations, first.operations);
            // The range starts with the first data set and is widened by the others: counts of
            // 100, 90 and 120 give 90 to 120, while the reported count stays 100.
            CountRange comparisons{first.comparisons, first.comparisons};
            CountRange operations{first.operations, first.operations};
            // For degrees with the same data in every run the loop is left at once, so least and
            // most must both equal the first count.
            for (std::int64_t k = 1; k < 4 && timingMethodOf(degree) != TimingMethod::sameData;
                 ++k) {
                const Counts other = sortedOnce(bit, degree, 600, dataSetSeed(seed, k));
                comparisons = {std::min(comparisons.least, other.comparisons),
                               std::max(comparisons.most, other.comparisons)};
                operations = {std::min(operations.least, other.operations),
                              std::max(operations.most, other.operations)};
            }
            EXPECT_EQ(m.comparisonRange.least, comparisons.least);
            EXPECT_EQ(m.comparisonRange.most, comparisons.most);
            EXPECT_EQ(m.operationRange.least, operations.least);
            EXPECT_EQ(m.operationRange.most, operations.most);
        }
    }
}

// Two algorithms on two degrees at two counts give 8 cells, the number the tests below calculate
// with.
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
        // The tuple puts the degree first and the count last, so the expected list shows the
        // nesting directly: the count changes fastest.
        order.emplace_back(cell.degree, cell.bit, cell.count);
    }
    const std::vector<std::tuple<int, int, int>> expected{{0, 0, 50},  {0, 0, 300}, {0, 8, 50},
                                                          {0, 8, 300}, {5, 0, 50},  {5, 0, 300},
                                                          {5, 8, 50},  {5, 8, 300}};
    EXPECT_EQ(order, expected);
}

bool sameCell(const SeriesCell& a, const SeriesCell& b) {
    return a.bit == b.bit && a.degree == b.degree && a.count == b.count;
}

// Runs of 0.1 ms: 1 ms of measuring time takes 10 of them. Cells that take
// longer runs are done sooner; the others go on in rounds.
TEST_F(MeasurementSeriesTest, TimesTheCellsInRoundsAndReportsTheProgress) {
    FakeRunTimer timer(100'000);
    std::vector<SeriesStep> steps;
    const Report report =
        measureSeries(smallSeries(), seed, timer, [&](const SeriesStep& s) { steps.push_back(s); });
    const std::vector<SeriesCell> cells = seriesCells(smallSeries());
    // All runs last the same, so no cell finishes early: 8 cells with 10 runs each make 80 steps.
    ASSERT_EQ(steps.size(), cells.size() * 10);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The remainder is the cell and the quotient the round: step 17 is the second cell in its
        // third run, at a share of 17 / 80 = 0.2125.
        EXPECT_TRUE(sameCell(steps[i].next, cells[i % cells.size()])) << i;
        EXPECT_EQ(steps[i].run, static_cast<std::int64_t>(i / cells.size()) + 1);
        // The share is the part done before the step, so it starts at 0 and the last step reports
        // 79 / 80, not 1.
        EXPECT_NEAR(steps[i].share, double(i) / double(steps.size()), 1e-9);
    }
    ASSERT_EQ(report.measurements.size(), cells.size());
    for (const Measurement& m : report.measurements) {
        EXPECT_EQ(m.runs, 10);
        EXPECT_NEAR(double(m.medianNanos), 100'000.0, 200.0) << "within 0.2 %";
    }
    EXPECT_EQ(report.seed, seed);
    EXPECT_EQ(report.minMs, 1);
    EXPECT_EQ(report.growth.size(), 4U) << "one figure per algorithm and degree";
}

TEST_F(MeasurementSeriesTest, NoCellRunsTwiceInARowWhileOthersAreOpen) {
    // Run lengths that differ from run to run: the cells finish in different rounds.
    FakeRunTimer timer({300'000, 20'000, 70'000, 450'000, 5'000});
    std::vector<SeriesCell> order;
    ReportOptions options = smallSeries();
    // The five run lengths go round over eight cells, so a cell gets another length in the next
    // round: the first cell has 300'000 ns, then 450'000. The sums therefore reach 2 ms after
    // different numbers of runs.
    options.minMs = 2;
    const Report report =
        measureSeries(options, seed, timer, [&](const SeriesStep& s) { order.push_back(s.next); });
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (sameCell(order[i], order[i - 1])) {
            // A repeat is allowed only at the end, when one cell is left: no other cell may come
            // later in the order.
            const bool othersLeft =
                std::any_of(order.begin() + static_cast<long>(i), order.end(),
                            [&](const SeriesCell& c) { return !sameCell(c, order[i]); });
            EXPECT_FALSE(othersLeft) << "a cell ran twice in a row at " << i;
        }
    }
    std::int64_t runs = 0;
    std::set<std::int64_t> runCounts;
    for (const Measurement& m : report.measurements) {
        EXPECT_GE(m.runs, minimumRuns);
        runs += m.runs;
        runCounts.insert(m.runs);
    }
    // The progress is reported once per run, so the steps add up to the runs of the cells.
    EXPECT_EQ(static_cast<std::int64_t>(order.size()), runs);
    EXPECT_GT(runCounts.size(), 1U) << "the cells finished in different rounds";
}

TEST_F(MeasurementSeriesTest, AtLeastThreeRunsAndMinMsInAll) {
    for (const int minMs : {0, 1, 7}) {
        ReportOptions options = smallSeries();
        options.minMs = minMs;
        FakeRunTimer timer(300'000);
        for (const Measurement& m : measureSeries(options, seed, timer).measurements) {
            EXPECT_GE(m.runs, 3);
            // With runs of 0.3 ms, 1 ms needs 4 of them and 7 ms needs 24, while for 0 the least
            // number of three decides.
            EXPECT_GE(m.runs * 300'000, minMs * 1'000'000) << minMs;
        }
    }
}

TEST_F(MeasurementSeriesTest, TheSameSeedGivesTheSameCountsAnotherSeedOtherData) {
    ReportOptions options = smallSeries();
    options.minMs = 0;
    // One timer serves all three series. Its count of readings goes on, but three per run keep the
    // phases in step, and each run lasts the same.
    FakeRunTimer timer;
    const Report first = measureSeries(options, seed, timer);
    const Report again = measureSeries(options, seed, timer);
    const Report other = measureSeries(options, seed + 1, timer);
    bool otherDiffers = false;
    // The same options give the same cells in the same order, so one index fits all three reports.
    for (std::size_t i = 0; i < first.measurements.size(); ++i) {
        EXPECT_EQ(first.measurements[i].comparisons, again.measurements[i].comparisons);
        EXPECT_EQ(first.measurements[i].operations, again.measurements[i].operations);
        EXPECT_EQ(first.measurements[i].operationRange.most,
                  again.measurements[i].operationRange.most);
        // One differing cell is enough, since cells with constant data may count the same under
        // both seeds.
        otherDiffers |= first.measurements[i].operations != other.measurements[i].operations;
    }
    EXPECT_TRUE(otherDiffers) << "random data depends on the seed";
}

} // namespace
