/*
 * Puts the recursive and the iterative quick sort through the same checks, mostly by looping over
 * quickSorts so that a case is written once for both. A run sorts the shared elements in place and
 * returns its counts; the array, the sentinel in elements[0] and the recorded film events are then
 * compared. Since a run overwrites its input, the elements are loaded again or restored before the
 * next one. The index stack is tested alone first.
 */
#include "sort_run_checks.h"
#include "sorts/index_stack.h"
#include "sorts/quick_sorts.h"
#include "support/headless_film.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The wait after each exchange, by element count (2 elements: 42.9 and 53.8 ms, truncated).
struct ExchangeWait {
    int count;
    int recursiveMs;
    int iterativeMs;
};
// A film test that looks up its wait can use only the element counts listed here; exchangeWaitMs()
// fails the test for another one.
const ExchangeWait exchangeWaits[] = {
    {2, 42, 53}, {50, 40, 50}, {100, 37, 46}, {300, 26, 32}, {600, 10, 10},
};

// Pairs a catalogue entry with its column of exchangeWaits. The pointer to member picks that
// column, so exchangeWaitMs() serves both sorts without asking which one it has: for 100 elements
// it gives 37 for recursive and 46 for iterative.
struct QuickSort {
    const SortEntry& entry;
    int ExchangeWait::*waitMs;

    int exchangeWaitMs(int count) const {
        for (const ExchangeWait& w : exchangeWaits) {
            if (w.count == count) {
                return w.*waitMs;
            }
        }
        ADD_FAILURE() << "no wait for " << count;
        return -1;
    }
};

const QuickSort recursive{entryOf(quickSortRecursive), &ExchangeWait::recursiveMs};
const QuickSort iterative{entryOf(quickSortIterative), &ExchangeWait::iterativeMs};
const QuickSort* const quickSorts[] = {&recursive, &iterative};

// Zero is pushed as an ordinary index and must come back as such; only -1 stands for an empty
// stack. Popping when empty must not take the size below 0, and maxSize() keeps the peak of 3
// after the stack has run empty.
TEST(IndexStackTest, PopsInReverseOrderAndGivesMinusOneWhenEmpty) {
    IndexStack stack;
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(stack.pop(), -1);
    EXPECT_TRUE(stack.isEmpty());
    stack.push(1);
    stack.push(5000);
    stack.push(0);
    EXPECT_FALSE(stack.isEmpty());
    EXPECT_EQ(stack.size(), 3);
    EXPECT_EQ(stack.pop(), 0);
    EXPECT_EQ(stack.pop(), 5000);
    EXPECT_EQ(stack.pop(), 1);
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(stack.pop(), -1);
    EXPECT_EQ(stack.size(), 0);
    EXPECT_EQ(stack.maxSize(), 3);
}

TEST(IndexStackTest, ClearReleasesEveryNode) {
    IndexStack stack;
    for (std::int16_t i = 0; i < 100; ++i) {
        stack.push(i);
    }
    stack.clear();
    EXPECT_TRUE(stack.isEmpty());
    EXPECT_EQ(stack.size(), 0);
    EXPECT_EQ(stack.pop(), -1);
    stack.push(7);
    EXPECT_EQ(stack.pop(), 7);
    // Neither clear() nor the later push and pop lowers the peak reached before them.
    EXPECT_EQ(stack.maxSize(), 100);
}

struct SmallCase {
    std::vector<std::int16_t> input;
    std::vector<std::int16_t> result;
    SortCounts counts;
};

// An exchange costs 2 operations and a partition 3 more for its closing moves; ranges of fewer
// than two elements cost nothing. 20 30 takes one of each, so 5. Three equal values take two
// exchanges in one partition, 4 + 3 = 7, and 4 comparisons, because both scans stop at once on an
// equal element, twice over.
const SmallCase smallCases[] = {
    {{}, {}, {0, 0}},
    {{30}, {30}, {0, 0}},
    {{20, 30}, {30, 20}, {3, 5}},
    {{30, 20}, {30, 20}, {3, 5}},
    {{20, 20}, {20, 20}, {2, 5}},
    {{20, 20, 20}, {20, 20, 20}, {4, 7}},
    {{25, 40, 30, 20, 35}, {40, 35, 30, 25, 20}, {10, 12}},
    // The second range's pivot is its strict maximum: its downward scan
    // stops at the element left of the range.
    {{50, 30, 20, 40}, {50, 40, 30, 20}, {8, 10}},
};

TEST(QuickSortsTest, SmallInputsGiveTheirCountsAndResults) {
    for (const QuickSort* quickSort : quickSorts) {
        for (const SmallCase& c : smallCases) {
            SCOPED_TRACE(std::string(quickSort->entry.name) + " on " +
                         std::to_string(c.input.size()) + " elements");
            loadValues(c.input);
            EXPECT_EQ(runSort(quickSort->entry.procedure), c.counts);
            EXPECT_EQ(currentData(), c.result);
            EXPECT_EQ(elements[0], sentinelValue);
        }
    }
}

TEST(QuickSortsTest, EqualElementsSpreadOverBothParts) {
    ScopedFakeClock clock;
    // Stopping on equal elements is what keeps these counts low. Scans that ran past them would
    // split off one element at a time and need some 50 * 50 / 2 = 1250 comparisons for 50
    // elements, not 234.
    const std::pair<int, SortCounts> cases[] = {{50, {234, 327}}, {100, {564, 753}}};
    for (const QuickSort* quickSort : quickSorts) {
        for (const auto& [count, counts] : cases) {
            SCOPED_TRACE(std::string(quickSort->entry.name) + " on " + std::to_string(count));
            loadDegree(count, constantDegree);
            EXPECT_EQ(runSort(quickSort->entry.procedure), counts);
        }
    }
}

// 20, 30: the downward scan runs into the sentinel, the exchange swaps a[1]
// with a[0], and the first closing move puts the sentinel back.
TEST(QuickSortsTest, ExchangeWithTheSentinelIsShownAndUndone) {
    for (const QuickSort* quickSort : quickSorts) {
        SCOPED_TRACE(quickSort->entry.name);
        HeadlessFilm film;
        loadValues({20, 30});
        runSort(quickSort->entry.procedure);
        // After the swap a[0] holds 20 and a[1] the sentinel. The closing moves then write index 0
        // (the sentinel, from a[1]), index 1 (the pivot 30, from a[2]) and index 2 (the 20 that
        // was kept aside). Only the exchange is followed by waits, not these moves.
        const std::vector<FilmEvent> expected = {
            {FilmEvent::open, 0, 0, ""},
            {FilmEvent::plotAll, 0, 0, ""},
            {FilmEvent::title, 0, 0, quickSort->entry.filmTitle},
            {FilmEvent::swap, 1, 0, ""},
            {FilmEvent::delay, 10, 0, ""}, // showSwap's, as at 50 elements
            {FilmEvent::delay, quickSort->exchangeWaitMs(2), 0, ""},
            {FilmEvent::erase, 0, 0, ""},
            {FilmEvent::draw, 0, lightGreen, ""},
            {FilmEvent::erase, 1, 0, ""},
            {FilmEvent::draw, 1, lightGreen, ""},
            {FilmEvent::erase, 2, 0, ""},
            {FilmEvent::draw, 2, lightGreen, ""},
            {FilmEvent::delay, 1000, 0, ""},
            {FilmEvent::close, 0, 0, ""},
        };
        EXPECT_EQ(film.recorder.events, expected);
        EXPECT_EQ(currentData(), (std::vector<std::int16_t>{30, 20}));
        EXPECT_EQ(elements[0], sentinelValue);
    }
}

// 50, 30, 20, 40: the first partition leaves 50, 40 | 20, 30; the range
// a[3..4] has its strict maximum as pivot, so its only exchange swaps a[3]
// with a[2], and the first closing move puts a[2] back.
TEST(QuickSortsTest, StrictMaximumPivotExchangesWithTheElementLeftOfItsRange) {
    for (const QuickSort* quickSort : quickSorts) {
        SCOPED_TRACE(quickSort->entry.name);
        HeadlessFilm film;
        loadValues({50, 30, 20, 40});
        runSort(quickSort->entry.procedure);
        // In the first partition i stops at 30 in a[2] and j runs down to 50 in a[1], giving {2,
        // 1}. In the second, i stops at 20 in a[3] and j passes it to reach 40 in a[2], one place
        // outside the range, giving {3, 2}.
        const std::vector<std::pair<int, int>> swaps = {{2, 1}, {3, 2}};
        EXPECT_EQ(swapsOf(film.recorder.events), swaps);
        const std::vector<FilmEvent> draws = eventsOfKind(film.recorder.events, FilmEvent::draw);
        ASSERT_EQ(draws.size(), 6u);
        // Each partition draws three elements, so draw 3 is the first closing move of the second
        // partition.
        EXPECT_EQ(draws[3].first, 2);
        EXPECT_EQ(currentData(), (std::vector<std::int16_t>{50, 40, 30, 20}));
    }
}

// Both drivers on every kind of data the program makes: sorted, nothing lost,
// the sentinel back in place, the same array and the same counts. At 5000
// elements "sortiert" and "umgekehrt sortiert" drive the recursion deepest.
TEST(QuickSortsTest, EveryCountAndDegreeSortsAlikeInBothDrivers) {
    ScopedFakeClock clock;
    for (int count : programCounts) {
        for (std::int16_t degree : allDegrees) {
            SCOPED_TRACE(std::to_string(count) + " elements of degree " + std::to_string(degree));
            loadDegree(count, degree);
            const std::vector<std::int16_t> input = currentData();
            const SortCounts recursiveCounts = runSort(quickSortRecursive);
            EXPECT_TRUE(sortedFrom(input));
            const std::vector<std::int16_t> recursiveResult = currentData();
            // The second driver must start from the same unsorted input, or equal counts and
            // results would prove nothing.
            restoreElements();
            EXPECT_EQ(runSort(quickSortIterative), recursiveCounts);
            EXPECT_EQ(currentData(), recursiveResult);
            EXPECT_EQ(elements[0], sentinelValue);
        }
    }
}

TEST(QuickSortsTest, IterativeStackHoldsAtMostLog2NPlusOnePairsAndEndsEmpty) {
    ScopedFakeClock clock;
    for (int count : programCounts) {
        for (std::int16_t degree : allDegrees) {
            SCOPED_TRACE(std::to_string(count) + " elements of degree " + std::to_string(degree));
            loadDegree(count, degree);
            IndexStack stack;
            SortCounts counts;
            // The test hands in its own stack so that its peak and final state can be read after
            // the sort.
            quickSortIterativeWith(stack, counts.comparisons, counts.operations);
            // The bit width less one is the logarithm rounded down: 5000 has 13 bits, so 12, which
            // allows 13 pairs or 26 indices. Ordered data splits off one element at a time, so a
            // driver that left the small parts waiting would go far beyond this.
            const int floorLog2 = std::bit_width(static_cast<unsigned>(count)) - 1;
            const int maxPairs = floorLog2 + 1;
            EXPECT_LE(stack.maxSize(), 2 * maxPairs);
            EXPECT_TRUE(stack.isEmpty());
            EXPECT_EQ(stack.size(), 0);
        }
    }
}

// Same ranges, other order: the same exchanges and closing moves, as multisets.
TEST(QuickSortsTest, BothDriversPartitionTheSameRanges) {
    for (std::int16_t degree : {unsortedDegree, nearlySortedDegree, twoToInsertDegree}) {
        SCOPED_TRACE(degree);
        std::vector<std::vector<FilmEvent>> films;
        for (const QuickSort* quickSort : quickSorts) {
            HeadlessFilm film;
            loadDegree(100, degree);
            runSort(quickSort->entry.procedure);
            std::vector<FilmEvent> moves;
            for (const FilmEvent& e : film.recorder.events) {
                // Delays are left out because the two drivers wait differently after an exchange,
                // 37 and 46 ms at 100 elements.
                if (e.kind == FilmEvent::swap || e.kind == FilmEvent::erase ||
                    e.kind == FilmEvent::draw) {
                    moves.push_back(e);
                }
            }
            std::sort(moves.begin(), moves.end(), [](const FilmEvent& a, const FilmEvent& b) {
                return std::tie(a.kind, a.first, a.second) < std::tie(b.kind, b.first, b.second);
            });
            films.push_back(moves);
        }
        EXPECT_EQ(films[0], films[1]);
    }
}

// Each exchange is shown and followed by the driver's own wait, on top of
// showSwap's; each partition closes with three moves drawn in light green.
TEST(QuickSortsTest, FilmWaitsAfterEveryExchange) {
    for (int count : {50, 100, 300, 600}) {
        for (const QuickSort* quickSort : quickSorts) {
            SCOPED_TRACE(std::string(quickSort->entry.name) + " on " + std::to_string(count));
            HeadlessFilm film;
            loadDegree(count, unsortedDegree);
            const SortCounts counts = runSort(quickSort->entry.procedure);
            const long exchanges = static_cast<long>(swapsOf(film.recorder.events).size());
            const std::vector<FilmEvent> draws =
                eventsOfKind(film.recorder.events, FilmEvent::draw);
            const long partitions = static_cast<long>(draws.size()) / 3;
            EXPECT_EQ(draws.size() % 3, 0u);
            EXPECT_TRUE(std::all_of(draws.begin(), draws.end(),
                                    [](const FilmEvent& e) { return e.second == lightGreen; }));
            EXPECT_EQ(counts.operations, 2 * exchanges + 3 * partitions);
            // The closing moves add no wait, and the 1000 ms come once at the end. At 50 elements
            // the recursive sort waits 10 + 40 ms for an exchange, so 20 exchanges would make 2000
            // ms in all.
            EXPECT_EQ(film.totalDelayMs(),
                      exchanges * (showSwapWaitMs(count) + quickSort->exchangeWaitMs(count)) +
                          1000);
            expectSortFrame(film.recorder.events, quickSort->entry.filmTitle);
        }
    }
}

} // namespace
