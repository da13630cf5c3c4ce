/*
 * Checks the iterative merge sort against counts worked out by hand, against a stable reference
 * sort counted by the same rules, and against the events its film records. Values go into the
 * shared elements, the sort works on them in place and the result is read back, so the data must
 * be loaded before each run. The reference sorts a copy of its own and leaves the shared elements
 * alone.
 */
#include "data/elements.h"
#include "data/test_data.h"
#include "sort_run_checks.h"
#include "sorts/merge_sort.h"
#include "support/headless_film.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::int16_t>;

// Both counts start at -1 and reach the sort by reference, so the sort must set them itself: one
// that merely added to them would report 48 comparisons instead of 49 for 50 sorted elements.
struct Counts {
    std::int32_t comparisons = -1;
    std::int32_t operations = -1;
};

Counts sortCounted() {
    Counts counts;
    mergeSortIterative(counts.comparisons, counts.operations);
    return counts;
}

// Strictly falling values, 459, 451, 443 and so on; 50 of them end at 459 - 8 * 49 = 67. Falling
// is the order the sort produces, so they form a single run.
Values descending(int n) {
    Values values;
    for (int i = 0; i < n; ++i) {
        values.push_back(static_cast<std::int16_t>(459 - 8 * i));
    }
    return values;
}

// --- counts ---------------------------------------------------------------------

struct CountCase {
    const char* what;
    Values input;
    std::int32_t comparisons;
    std::int32_t operations;
};

// Traced for 25 40 30 20 35: the first pass extends runs twice and merges 25 with 40 30 20 in 3
// comparisons and 8 operations, while 35 waits. The second extends runs 3 times and merges 40 30
// 25 20 with 35 in 2 comparisons and 10 operations. That makes 10 and 18.
const CountCase countCases[] = {
    {"sorted data is one run", descending(50), 49, 0},
    {"equal data is one run", Values(50, 100), 49, 0},
    {"a single element", {100}, 0, 0},
    {"two runs of one", {20, 30}, 1, 4},
    {"two passes", {20, 30, 40}, 3, 10},
    {"an odd last run waits a pass", {25, 40, 30, 20, 35}, 10, 18},
    // Runs 30 20 | 30: the equal 30 of the first run goes first, so the second
    // run empties last and the merge makes two comparisons, not one.
    {"ties are taken from the first run", {30, 20, 30}, 3, 6},
};

TEST(MergeSortCounts, MatchTheCountingRules) {
    setGraphicsOn(false);
    for (const CountCase& c : countCases) {
        loadValues(c.input);
        const Counts counts = sortCounted();
        EXPECT_EQ(currentData(), sortedDown(c.input)) << c.what;
        EXPECT_EQ(counts.comparisons, c.comparisons) << c.what;
        EXPECT_EQ(counts.operations, c.operations) << c.what;
    }
}

TEST(MergeSortMerge, MergesTwoRunsAndLeavesTheRestAlone) {
    setGraphicsOn(false);
    loadValues(Values{50, 40, 30, 45, 35, 10, 99});
    Counts counts{0, 0};
    // The arguments are the first and last index of the left run, then the last index of the right
    // one. 45 goes before 40, 40 before 35, 35 before 30, and 30 is left over without a
    // comparison: 3 comparisons, and 4 elements at 2 operations each.
    merge(2, 3, 5, counts.comparisons, counts.operations); // 40 30 | 45 35
    EXPECT_EQ(currentData(), (Values{50, 45, 40, 35, 30, 10, 99}));
    EXPECT_EQ(counts.comparisons, 3);
    EXPECT_EQ(counts.operations, 8);
}

// --- stability --------------------------------------------------------------

// A natural merge sort of values tagged with their origin, counted by the same
// rules. Its counts are those of a stable sort: a merge that took equal values
// from the second run first would empty its runs in another order and count
// differently.
struct Tagged {
    std::int16_t value;
    int origin;
};

struct StableReference {
    std::vector<Tagged> result;
    Counts counts{0, 0};
};

// Makes passes over the whole array until one has found at most two runs, since merging those
// leaves one. Unlike merge(), it uses half-open ranges: m is the start of the second run and r
// lies one past its end. An empty input has no runs and returns after the first pass.
StableReference stableNaturalMergeSort(const Values& input) {
    StableReference ref;
    for (std::size_t i = 0; i < input.size(); ++i) {
        ref.result.push_back({input[i], static_cast<int>(i)});
    }
    std::vector<Tagged>& a = ref.result;
    for (;;) {
        std::vector<std::size_t> runStarts;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Only a strictly greater value starts a new run, so equal neighbours stay together.
            // The comparison that ends a run is not counted.
            if (i == 0 || a[i].value > a[i - 1].value) {
                runStarts.push_back(i);
            } else {
                ++ref.counts.comparisons;
            }
        }
        // The end of the array closes the last run, so runStarts[p + 2] exists for the last pair
        // too.
        runStarts.push_back(a.size());
        const std::size_t runs = runStarts.size() - 1;
        for (std::size_t p = 0; p + 1 < runs; p += 2) {
            const std::size_t l = runStarts[p];
            const std::size_t m = runStarts[p + 1];
            const std::size_t r = runStarts[p + 2];
            std::vector<Tagged> merged;
            std::size_t i = l;
            std::size_t j = m;
            while (i < m && j < r) {
                ++ref.counts.comparisons;
                // On a tie the strict comparison takes a[i], from the first run, which keeps equal
                // values in their input order.
                merged.push_back(a[j].value > a[i].value ? a[j++] : a[i++]);
            }
            merged.insert(merged.end(), a.begin() + i, a.begin() + m);
            merged.insert(merged.end(), a.begin() + j, a.begin() + r);
            std::copy(merged.begin(), merged.end(), a.begin() + l);
            ref.counts.operations += 2 * static_cast<std::int32_t>(r - l);
        }
        if (runs <= 2) {
            return ref;
        }
    }
}

TEST(MergeSortStability, CountsAsAStableMergeOnManyTies) {
    setGraphicsOn(false);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(20, 23);
    for (int n : {7, 12, 50, 300, 1250}) {
        Values input;
        for (int i = 0; i < n; ++i) {
            input.push_back(static_cast<std::int16_t>(value(random)));
        }
        const StableReference ref = stableNaturalMergeSort(input);
        // The reference has to prove itself stable before its counts serve as the expected ones.
        for (std::size_t i = 1; i < ref.result.size(); ++i) {
            if (ref.result[i].value == ref.result[i - 1].value) {
                ASSERT_LT(ref.result[i - 1].origin, ref.result[i].origin);
            }
        }

        loadValues(input);
        const Counts counts = sortCounted();
        EXPECT_EQ(currentData(), sortedDown(input)) << n;
        EXPECT_EQ(counts.comparisons, ref.counts.comparisons) << n;
        EXPECT_EQ(counts.operations, ref.counts.operations) << n;
    }
}

// --- every degree at every element count ---------------------------------------

// Whatever the data: every merged element costs two operations, and the last
// pass alone counts N - 1 comparisons or more: those that extend its one or
// two runs, and at least one of their merge.
TEST(MergeSortCounts, EveryCountAndDegreeMakesEvenOperationsAndAPassOfComparisons) {
    ScopedFakeClock clock;
    setGraphicsOn(false);
    for (int count : programCounts) {
        for (std::int16_t degree : allDegrees) {
            SCOPED_TRACE(std::to_string(count) + " elements of degree " + std::to_string(degree));
            loadDegree(count, degree);
            const Counts counts = sortCounted();
            EXPECT_EQ(counts.operations % 2, 0);
            // If the last pass finds two runs in 50 elements, 48 comparisons extend them and the
            // merge adds at least one: 49, or count - 1. A single run gives 49 as well.
            EXPECT_GE(counts.comparisons, count - 1);
        }
    }
}

// --- films ------------------------------------------------------------------

const char* const title = entryOf(mergeSortIterative).filmTitle;

TEST(MergeSortFilm, SortedDataShowsNothingAfterTheTitle) {
    const std::vector<FilmEvent> expected = {
        {FilmEvent::open, 0, 0, ""},     {FilmEvent::plotAll, 0, 0, ""},
        {FilmEvent::title, 0, 0, title}, {FilmEvent::delay, 1000, 0, ""},
        {FilmEvent::close, 0, 0, ""},
    };
    for (const Values& input : {descending(50), Values(50, 100)}) {
        HeadlessFilm film;
        loadValues(input);
        sortCounted();
        EXPECT_EQ(film.recorder.events, expected);
    }
}

TEST(MergeSortFilm, ShowsOnlyTheCopyBackWithItsWait) {
    for (std::int16_t degree = 0; degree <= 6; ++degree) {
        setGraphicsOn(false);
        setElementCount(50);
        generateTestData(degree);
        HeadlessFilm film;
        const Counts counts = sortCounted();

        // Half the operations are copy-backs, each drawn green and followed by 20 ms.
        const std::vector<FilmEvent>& events = film.recorder.events;
        ASSERT_GE(events.size(), 5u);
        EXPECT_EQ(events[2].text, title);
        const long copyBacks = counts.operations / 2;
        long greenDraws = 0;
        // Skips the three opening events and stops before the closing wait and close. Two
        // copy-backs make 11 events: e is 3, then 6, and at 9 the condition 11 < 11 ends the loop.
        for (std::size_t e = 3; e + 2 < events.size(); e += 3) {
            EXPECT_EQ(events[e].kind, FilmEvent::erase);
            EXPECT_EQ(events[e + 1], (FilmEvent{FilmEvent::draw, events[e].first, lightGreen, ""}));
            EXPECT_EQ(events[e + 2], (FilmEvent{FilmEvent::delay, 20, 0, ""}));
            ++greenDraws;
        }
        EXPECT_EQ(greenDraws, copyBacks) << "degree " << degree;
        EXPECT_EQ(film.totalDelayMs(), 1000 + 20 * copyBacks) << "degree " << degree;
        EXPECT_EQ(events[events.size() - 2], (FilmEvent{FilmEvent::delay, 1000, 0, ""}));
        EXPECT_EQ(events.back().kind, FilmEvent::close);
    }
}

TEST(MergeSortFilm, CopiesBackEachMergedRangeInOrder) {
    HeadlessFilm film;
    loadValues(Values{25, 40, 30, 20, 35});
    sortCounted();
    // First pass merges a[1..4], the second a[1..5].
    std::vector<int> drawn;
    for (const FilmEvent& e : film.recorder.events) {
        if (e.kind == FilmEvent::draw) {
            drawn.push_back(e.first);
        }
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 5}));
}

} // namespace
