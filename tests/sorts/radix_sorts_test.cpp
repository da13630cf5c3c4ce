/*
 * Checks the bit helpers and two radix sorts: what the sorts leave in the elements, how many
 * operations they count, and which exchanges, draws and waits they film. The count tests switch
 * graphics off, load the program-wide element array, run a sort and compare array and counters
 * with expected values. The film tests keep a HeadlessFilm alive during the sort and compare the
 * events its recorder collected with traced sequences or computed sums.
 */
#include "data/elements.h"
#include "data/test_data.h"
#include "sort_run_checks.h"
#include "sorts/radix_sorts.h"
#include "sorts/sort_procedure.h"
#include "support/headless_film.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::int16_t>;

// entryOf finds the entry by its procedure and aborts when the catalogue lacks it. These
// references must stay above countCases, whose rows bind to them during initialization.
const SortEntry& radixExchange = entryOf(radixExchangeSort);
const SortEntry& straightRadix = entryOf(straightRadixSort);
const SortEntry* const radixSorts[] = {&radixExchange, &straightRadix};

// --- bits ---------------------------------------------------------------------

struct BitsCase {
    // The field is j bits wide and starts at bit k, the lowest bit being 0. For 459, k 3 and j 2:
    // 459 >> 3 is 57, whose two lowest bits are 01, so bits is 1.
    std::int16_t x, k, j;
    std::int16_t bits;
};

const BitsCase bitsCases[] = {
    {20, 0, 1, 0},  {20, 2, 1, 1},    {20, 4, 1, 1},  {20, 5, 1, 0},  {459, 8, 1, 1},
    {459, 9, 1, 0}, {459, 0, 9, 459}, {459, 3, 2, 1}, {459, 1, 3, 5}, {0, 0, 9, 0},
};

TEST(RadixBits, TakeJBitsFromBitK) {
    for (const BitsCase& c : bitsCases) {
        EXPECT_EQ(bits(c.x, c.k, c.j), c.bits) << c.x << " " << c.k << " " << c.j;
        EXPECT_EQ(bitsAreZero(c.x, c.k, c.j), c.bits == 0 ? 1 : 0) << c.x << " " << c.k;
    }
}

// --- counts -------------------------------------------------------------------

struct CountCase {
    const SortEntry& radixSort;
    Values input;
    std::int32_t operations;
};

Values constant(int n, std::int16_t v) {
    return Values(static_cast<std::size_t>(n), v);
}

// The totals follow from the bits. 459 is 111001011 in binary, so among bits 9..0 only 9, 5, 4 and
// 2 are 0, and 4 times 4 operations give 16 whatever the element count. For 20 30, bits 9..5 cost
// 5 times 4, bit 4 is set in both and costs nothing, and bit 3 takes 3 exchanges of 2 operations:
// 26 in all.
const CountCase countCases[] = {
    {radixExchange, {20, 30}, 26},
    {radixExchange, {30, 20}, 24},
    {radixExchange, {20, 20}, 32},
    {radixExchange, {25, 40, 30, 20, 35}, 42},
    // A range whose elements all have the bit set and that ends before N
    // exchanges its last element with the next one and back: 4 operations.
    {radixExchange, {30, 30, 20}, 36},
    // Constant data: 4 operations for every bit 9..0 that is 0 in the value.
    {radixExchange, constant(2, 20), 32},
    {radixExchange, constant(50, 20), 32},
    {radixExchange, constant(600, 20), 32},
    {radixExchange, constant(5000, 20), 32},
    {radixExchange, constant(2, 459), 16},
    {radixExchange, constant(50, 459), 16},
    {radixExchange, constant(5000, 459), 16},
    {straightRadix, {25, 40, 30, 20, 35}, 90},
    {straightRadix, constant(50, 100), 900},
    {straightRadix, constant(600, 459), 10800},
    {straightRadix, constant(5000, 20), 90000},
};

TEST(RadixSortCounts, CountOperationsAndNoComparison) {
    setGraphicsOn(false);
    for (const CountCase& c : countCases) {
        loadValues(c.input);
        // Starting at -1 shows that the sort sets both counters itself: one that merely added to
        // them would end one too low.
        std::int32_t comparisons = -1;
        std::int32_t operations = -1;
        c.radixSort.procedure(comparisons, operations);
        const std::string what = std::string(c.radixSort.name) + " on " +
                                 std::to_string(c.input.size()) + " elements from " +
                                 std::to_string(c.input.front());
        EXPECT_EQ(currentData(), sortedDown(c.input)) << what;
        EXPECT_EQ(comparisons, 0) << what;
        EXPECT_EQ(operations, c.operations) << what;
    }
}

// --- every degree at every element count ---------------------------------------

// Whatever the data: no comparison, 18N operations for the straight radix sort,
// and for the exchange sort at least the split by bit 9, which exchanges a[1]
// with itself twice.
TEST(RadixSortCounts, EveryCountAndDegreeCountsOnlyOperations) {
    ScopedFakeClock clock;
    setGraphicsOn(false);
    for (int count : programCounts) {
        for (std::int16_t degree : allDegrees) {
            SCOPED_TRACE(std::to_string(count) + " elements of degree " + std::to_string(degree));
            loadDegree(count, degree);
            const SortCounts exchangeCounts = runSort(radixExchangeSort);
            EXPECT_EQ(exchangeCounts.comparisons, 0);
            EXPECT_GE(exchangeCounts.operations, 4);
            // The exchange sort has left its result in the elements, so they are put back before
            // the second sort runs.
            restoreElements();
            EXPECT_EQ(runSort(straightRadixSort), (SortCounts{0, 18 * count}));
        }
    }
}

// --- films ------------------------------------------------------------------

std::vector<std::pair<int, int>> swapsOf(const HeadlessFilm& film) {
    std::vector<std::pair<int, int>> swaps;
    for (const FilmEvent& e : film.recorder.events) {
        if (e.kind == FilmEvent::swap) {
            swaps.emplace_back(e.first, e.second);
        }
    }
    return swaps;
}

TEST(RadixSortFilm, ExchangeSortStartsWithTheFirstElementExchangedWithItself) {
    HeadlessFilm film;
    setElementCount(50);
    generateTestData(unsortedDegree);
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    radixExchangeSort(comparisons, operations);
    const std::vector<FilmEvent>& events = film.recorder.events;
    // Ends the test before events 3 to 5 are read from a shorter list. Events 0 to 2 are the
    // film's opening, plot and title.
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[3], (FilmEvent{FilmEvent::swap, 1, 1, ""}));
    EXPECT_EQ(events[4], (FilmEvent{FilmEvent::delay, 10, 0, ""})); // showSwap's own wait
    EXPECT_EQ(events[5], (FilmEvent{FilmEvent::delay, 30, 0, ""}));
}

TEST(RadixSortFilm, ExchangeSortShowsTheRightIndexFirst) {
    struct SwapCase {
        Values input;
        std::vector<std::pair<int, int>> swaps;
    };
    // 20 and 30 both lie below 32, so bits 9..5 are 0 in every value, and each of these 5 bits
    // exchanges a[1] with itself twice: 10 pairs.
    const std::vector<std::pair<int, int>> bits9To5(10, {1, 1});
    auto after = [&bits9To5](std::vector<std::pair<int, int>> rest) {
        std::vector<std::pair<int, int>> swaps = bits9To5;
        swaps.insert(swaps.end(), rest.begin(), rest.end());
        return swaps;
    };
    const SwapCase cases[] = {
        // Bit 3 splits 20 from 30: exchange (i 1, j 2), then the crossed scans
        // exchange back (i 2, j 1) and the closing exchange undoes that.
        {{20, 30}, after({{2, 1}, {1, 2}, {1, 2}})},
        // Bits 2 and 1 of 30 30 are set: a[2] goes out to a[3] and back, twice each.
        {{30, 30, 20}, after({{3, 3}, {3, 3}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {1, 1}, {1, 1}})},
    };
    for (const SwapCase& c : cases) {
        HeadlessFilm film;
        loadValues(c.input);
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        radixExchangeSort(comparisons, operations);
        EXPECT_EQ(swapsOf(film), c.swaps) << c.input.size();
    }
}

TEST(RadixSortFilm, WaitsAsTheCountsGive) {
    for (std::int16_t degree = 0; degree <= 6; ++degree) {
        for (const SortEntry* radixSort : radixSorts) {
            // The data is generated before the film exists, so the recorder holds only events from
            // the sort. The film turns graphics on and, when it goes, puts back the off state set
            // here.
            setGraphicsOn(false);
            setElementCount(50);
            generateTestData(degree);
            HeadlessFilm film;
            std::int32_t comparisons = 0;
            std::int32_t operations = 0;
            radixSort->procedure(comparisons, operations);

            // Radix exchange: each exchange of 2 operations waits 10 ms in
            // showSwap and 30 ms more. Straight radix: 9 passes redraw all 50
            // elements, 22 ms each.
            const long expected = radixSort->procedure == radixExchangeSort
                                      ? 1000 + (operations / 2) * (10 + 30)
                                      : 1000 + 9 * 50 * 22;
            // An exchange sort that counted 32 operations must wait 1000 + 16 * 40 = 1640 ms. The
            // straight radix sort must wait 1000 + 9900 = 10900 ms at every degree.
            EXPECT_EQ(film.totalDelayMs(), expected) << radixSort->name << " degree " << degree;
        }
    }
}

TEST(RadixSortFilm, StraightRadixRedrawsEveryElementInEveryPass) {
    HeadlessFilm film;
    loadValues(Values{25, 40, 30, 20, 35});
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    straightRadixSort(comparisons, operations);
    std::vector<int> drawn;
    for (const FilmEvent& e : film.recorder.events) {
        if (e.kind == FilmEvent::draw) {
            EXPECT_EQ(e.second, lightGreen);
            drawn.push_back(e.first);
        }
    }
    // The number of passes does not follow the data: 40, the largest value here, fits in 6 bits,
    // yet 9 passes over 5 elements give 45 draws, each pass in ascending position.
    std::vector<int> expected;
    for (int pass = 0; pass < 9; ++pass) {
        expected.insert(expected.end(), {1, 2, 3, 4, 5});
    }
    EXPECT_EQ(drawn, expected);
}

} // namespace
