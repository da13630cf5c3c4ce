/*
 * Checks four sorts that work by exchanging elements, comparing each run's comparison and
 * operation counts, and in places its exchanges and waits, with figures fixed in advance.
 * Hand-written tables drive the first tests; the later ones run generated data and check the
 * counts against the number of pairs out of order. The thread through all of them is that the
 * order is descending and that one exchange counts as two operations. Data must be loaded before
 * each run, because a sort works in place on the shared elements.
 */
#include "sort_run_checks.h"
#include "sorts/exchange_sorts.h"
#include "support/headless_film.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tables below hold the addresses of these entries, and the later tests tell the sorts apart
// by comparing such addresses, so these definitions must stay above the tables.
const SortEntry& bubble = entryOf(bubbleSort);
const SortEntry& optimized = entryOf(bubbleSortOptimized);
const SortEntry& ripple = entryOf(rippleSort);
const SortEntry& shaker = entryOf(shakerSort);
const SortEntry* const exchangeSorts[] = {&bubble, &optimized, &ripple, &shaker};

using Swaps = std::vector<std::pair<int, int>>;

struct SmallCase {
    const SortEntry* sort;
    std::vector<std::int16_t> input;
    std::vector<std::int16_t> result;
    SortCounts counts;
    // The exchanges in the order shown, as 1-based positions. The order inside a pair counts too:
    // bubble reports {1, 2} where the other three report {2, 1} for the same exchange.
    Swaps swaps;
};

// Equal values are compared but not exchanged. In {20, 40, 20, 40}, ripple exchanges a[2] with
// a[1], giving 40 20 20 40, then a[4] with a[2], giving 40 40 20 20: two exchanges, so 4
// operations, where the neighbour exchanges need three.
const SmallCase smallCases[] = {
    {&bubble, {}, {}, {0, 0}, {}},
    {&optimized, {}, {}, {0, 0}, {}},
    {&ripple, {}, {}, {0, 0}, {}},
    {&shaker, {}, {}, {0, 0}, {}},
    {&bubble, {30}, {30}, {0, 0}, {}},
    {&optimized, {30}, {30}, {0, 0}, {}},
    {&ripple, {30}, {30}, {0, 0}, {}},
    {&shaker, {30}, {30}, {0, 0}, {}},
    {&bubble, {30, 20}, {30, 20}, {1, 0}, {}},
    {&optimized, {30, 20}, {30, 20}, {1, 0}, {}},
    {&ripple, {30, 20}, {30, 20}, {1, 0}, {}},
    {&shaker, {30, 20}, {30, 20}, {1, 0}, {}},
    {&bubble, {20, 30}, {30, 20}, {1, 2}, {{1, 2}}},
    {&optimized, {20, 30}, {30, 20}, {1, 2}, {{2, 1}}},
    {&ripple, {20, 30}, {30, 20}, {1, 2}, {{2, 1}}},
    {&shaker, {20, 30}, {30, 20}, {1, 2}, {{2, 1}}},
    {&bubble, {20, 30, 40}, {40, 30, 20}, {3, 6}, {{1, 2}, {2, 3}, {1, 2}}},
    {&optimized, {20, 30, 40}, {40, 30, 20}, {3, 6}, {{3, 2}, {2, 1}, {3, 2}}},
    {&ripple, {20, 30, 40}, {40, 30, 20}, {3, 6}, {{2, 1}, {3, 1}, {3, 2}}},
    {&shaker, {20, 30, 40}, {40, 30, 20}, {3, 6}, {{3, 2}, {2, 1}, {2, 3}}},
    {&bubble, {20, 40, 20, 40}, {40, 40, 20, 20}, {6, 6}, {{1, 2}, {3, 4}, {2, 3}}},
    {&optimized, {20, 40, 20, 40}, {40, 40, 20, 20}, {6, 6}, {{4, 3}, {2, 1}, {3, 2}}},
    {&ripple, {20, 40, 20, 40}, {40, 40, 20, 20}, {6, 4}, {{2, 1}, {4, 2}}},
    {&shaker, {20, 40, 20, 40}, {40, 40, 20, 20}, {6, 6}, {{4, 3}, {2, 1}, {2, 3}}},
};

TEST(ExchangeSortsTest, SmallInputsGiveTheirCountsResultsAndSwaps) {
    for (const SmallCase& c : smallCases) {
        SCOPED_TRACE(std::string(c.sort->name) + " on " + std::to_string(c.input.size()) +
                     " elements");
        // A new film for each case keeps the recorded events to this one sort. Even empty input
        // must show the opening and closing frame.
        HeadlessFilm film;
        loadValues(c.input);
        EXPECT_EQ(runSort(c.sort->procedure), c.counts);
        EXPECT_EQ(currentData(), c.result);
        EXPECT_EQ(swapsOf(film.recorder.events), c.swaps);
        expectSortFrame(film.recorder.events, c.sort->filmTitle);
    }
}

// Of the ten pairs, five are out of order: 25 before 40, 30 and 35, then 30 before 35 and 20
// before 35. Five exchanges make 10 operations.
TEST(ExchangeSortsTest, FiveElementsTakeTenComparisonsAndTenOperations) {
    for (const SortEntry* sort : exchangeSorts) {
        SCOPED_TRACE(sort->name);
        loadValues({25, 40, 30, 20, 35});
        EXPECT_EQ(runSort(sort->procedure), (SortCounts{10, 10}));
        EXPECT_EQ(currentData(), (std::vector<std::int16_t>{40, 35, 30, 25, 20}));
    }
}

struct DegreeCase {
    const SortEntry* sort;
    int count;
    std::int16_t degree;
    SortCounts counts;
};

// A full run compares n(n-1)/2 times, 1225 for 50 elements. On data already in order, optimized
// stops after one pass (49) and shaker after one pass each way (49 + 48 = 97). For 600 reversed
// elements, 359080 is 320 short of 2 * 179700, as 160 pairs are equal and stay put. At 5000,
// optimized saves 55 comparisons, the last ten passes (10 + 9 + ... + 1).
const DegreeCase degreeCases[] = {
    {&bubble, 50, constantDegree, {1225, 0}},
    {&optimized, 50, constantDegree, {49, 0}},
    {&ripple, 50, constantDegree, {1225, 0}},
    {&shaker, 50, constantDegree, {97, 0}},
    {&bubble, 50, sortedDegree, {1225, 0}},
    {&optimized, 50, sortedDegree, {49, 0}},
    {&ripple, 50, sortedDegree, {1225, 0}},
    {&shaker, 50, sortedDegree, {97, 0}},
    {&bubble, 50, reversedDegree, {1225, 2450}},
    {&optimized, 50, reversedDegree, {1225, 2450}},
    {&ripple, 50, reversedDegree, {1225, 2450}},
    {&shaker, 50, reversedDegree, {1225, 2450}},
    {&bubble, 300, reversedDegree, {44850, 89700}},
    {&optimized, 300, reversedDegree, {44850, 89700}},
    {&ripple, 300, reversedDegree, {44850, 89700}},
    {&shaker, 300, reversedDegree, {44850, 89700}},
    {&bubble, 600, reversedDegree, {179700, 359080}},
    {&optimized, 600, reversedDegree, {179700, 359080}},
    {&ripple, 600, reversedDegree, {179700, 262980}},
    {&shaker, 600, reversedDegree, {179700, 359080}},
    {&bubble, 5000, reversedDegree, {12497500, 24943080}},
    {&optimized, 5000, reversedDegree, {12497445, 24943080}},
    {&ripple, 5000, reversedDegree, {12497500, 2194522}},
    {&shaker, 5000, reversedDegree, {12497500, 24943080}},
    {&bubble, 5000, sortedDegree, {12497500, 0}},
    {&optimized, 5000, sortedDegree, {4999, 0}},
    {&shaker, 5000, constantDegree, {9997, 0}},
};

TEST(ExchangeSortsTest, GeneratedDataGiveTheirCounts) {
    ScopedFakeClock clock;
    for (const DegreeCase& c : degreeCases) {
        SCOPED_TRACE(std::string(c.sort->name) + " on " + std::to_string(c.count) +
                     " elements of degree " + std::to_string(c.degree));
        loadDegree(c.count, c.degree);
        EXPECT_EQ(runSort(c.sort->procedure), c.counts);
    }
}

// Every procedure on every kind of data the program makes: sorted, nothing
// lost, the sentinel untouched; the neighbour-exchanging three exchange exactly
// the pairs out of order, the ripple sort never more.
TEST(ExchangeSortsTest, EveryCountAndDegreeEndsSortedWithTwiceThePairsOutOfOrder) {
    // The random kinds of data take their seed from the time of day, which this clock replaces.
    ScopedFakeClock clock;
    for (int count : programCounts) {
        for (std::int16_t degree : allDegrees) {
            loadDegree(count, degree);
            const std::vector<std::int16_t> input = currentData();
            const long long exchanges = pairsOutOfOrder(input);
            for (const SortEntry* sort : exchangeSorts) {
                SCOPED_TRACE(std::string(sort->name) + " on " + std::to_string(count) +
                             " elements of degree " + std::to_string(degree));
                // Each sort leaves the elements in order, so without this the next one would get
                // sorted data and miss the exchanges expected of it.
                restoreElements();
                const SortCounts counts = runSort(sort->procedure);
                EXPECT_TRUE(sortedFrom(input));
                if (sort == &ripple) {
                    // Exchanging distant elements can put several pairs right at once, so this is
                    // only an upper bound: {20, 40, 20, 40} has three pairs out of order, yet
                    // ripple needs two exchanges.
                    EXPECT_LE(counts.operations, 2 * exchanges);
                } else {
                    // Exchanging two neighbours changes the order of that one pair only, so every
                    // pair out of order costs exactly one exchange.
                    EXPECT_EQ(counts.operations, 2 * exchanges);
                }
                if (sort == &bubble || sort == &ripple) {
                    // Optimized and shaker are left out because they can stop early, so their
                    // comparisons depend on the data.
                    EXPECT_EQ(counts.comparisons, count * (count - 1) / 2);
                }
            }
        }
    }
}

// The only pacing is showSwap's own wait, 10 ms a call at 50 elements and
// 5 ms at 100, plus the frame's closing second.
TEST(ExchangeSortsTest, FilmWaitsOnlyInShowSwapAndAtTheEnd) {
    for (int count : {50, 100, 300}) {
        for (const SortEntry* sort : exchangeSorts) {
            SCOPED_TRACE(std::string(sort->name) + " on " + std::to_string(count));
            HeadlessFilm film;
            loadDegree(count, unsortedDegree);
            const SortCounts counts = runSort(sort->procedure);
            const long exchanges = counts.operations / 2;
            // With 300 exchanges at 50 elements, for example, this would be 300 * 10 + 1000 = 4000
            // ms; any further wait in a sort would break the equality.
            EXPECT_EQ(film.totalDelayMs(), exchanges * showSwapWaitMs(count) + 1000);
            EXPECT_EQ(swapsOf(film.recorder.events).size(), static_cast<std::size_t>(exchanges));
            expectSortFrame(film.recorder.events, sort->filmTitle);
        }
    }
}

} // namespace
