/*
 * Checks two heap sorts that order the elements from largest to smallest, keeping the smallest at
 * the root. The tests go from a single siftDown to the counts of whole sorts and then to the films
 * those sorts show. The data lives in the shared element array, counted from 1 with slot 0 as
 * sentinel, so a test loads its input before each run. Counts come back through reference
 * parameters, while waits and drawing are read from a recorder. The film tests derive the expected
 * waits from these counts, so a changed counting rule breaks both groups.
 */
#include "data/elements.h"
#include "data/test_data.h"
#include "sort_run_checks.h"
#include "sorts/heap_sorts.h"
#include "sorts/sort_procedure.h"
#include "support/headless_film.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::int16_t>;

// These two references must stay above countCases, whose rows bind to them: namespace-scope
// objects in one source file are initialised in the order they are declared.
const SortEntry& topDown = entryOf(heapSortTopDown);
const SortEntry& bottomUp = entryOf(heapSortBottomUp);

// --- siftDown on its own ---------------------------------------------------

struct SiftCase {
    const char* what;
    Values input;
    // Position where the sift starts; its children are at 2k and 2k + 1.
    std::int16_t k;
    // Last position of the heap, which may be less than the input's size; elements after it must
    // not change.
    std::int16_t n;
    Values expected;
    std::int32_t comparisons;
    // One for each child moved up plus one for placing the sifted element, so at least 1 even when
    // nothing moves.
    std::int32_t operations;
};

// In the case with two levels, 20 and 25 are compared, then 30 with 20, which moves up; below, the
// only child 10 is compared with 30 and moves up too. That gives 3 comparisons, and 2 moves plus
// the placement of 30 give 3 operations.
const SiftCase siftCases[] = {
    {"the left of two equal children moves up", {30, 20, 20}, 1, 3, {20, 30, 20}, 2, 2},
    {"the smaller right child moves up", {30, 20, 10}, 1, 3, {10, 20, 30}, 2, 2},
    {"no move still counts the placement", {10, 20, 30}, 1, 3, {10, 20, 30}, 2, 1},
    {"an equal child does not move", {20, 20, 30}, 1, 3, {20, 20, 30}, 2, 1},
    {"a single child costs one comparison", {30, 20}, 1, 2, {20, 30}, 1, 2},
    {"two levels", {30, 20, 25, 10}, 1, 4, {20, 10, 25, 30}, 3, 3},
    {"elements behind the heap stay", {30, 20, 10}, 1, 2, {20, 30, 10}, 1, 2},
    {"a heap of one only places", {30, 20}, 1, 1, {30, 20}, 0, 1},
    {"a start below the root", {10, 40, 20, 30, 35}, 2, 5, {10, 30, 20, 40, 35}, 2, 2},
};

TEST(HeapSiftDown, MovesTheSmallerChildUpAndCountsThePlacement) {
    setGraphicsOn(false);
    for (const SiftCase& c : siftCases) {
        loadValues(c.input);
        // siftDown adds to the counters it is given, so they have to start at zero here.
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        siftDown(c.k, c.n, comparisons, operations);
        EXPECT_EQ(currentData(), c.expected) << c.what;
        EXPECT_EQ(comparisons, c.comparisons) << c.what;
        EXPECT_EQ(operations, c.operations) << c.what;
    }
}

// --- counts of whole sorts ---------------------------------------------------

struct CountCase {
    const SortEntry& heapSort;
    Values input;
    std::int32_t comparisons;
    std::int32_t operations;
};

// The parentheses matter: braces would build a list of the two values n and 100 instead of n
// copies of 100.
Values equal(int n) {
    return Values(static_cast<std::size_t>(n), 100);
}

// Top-down on 50 equal elements: the build makes 25 placements, and each of the 49 extractions a
// swap of 2 operations and one placement, so 25 + 49 * 3 = 172.
const CountCase countCases[] = {
    {topDown, {30, 20}, 1, 5},
    {bottomUp, {30, 20}, 1, 4},
    {topDown, {20, 30}, 1, 4},
    {bottomUp, {20, 30}, 1, 3},
    {topDown, {20, 30, 40}, 3, 8},
    {bottomUp, {20, 30, 40}, 3, 6},
    {topDown, {25, 40, 30, 20, 35}, 12, 19},
    {bottomUp, {25, 40, 30, 20, 35}, 11, 17},
    {topDown, equal(5), 9, 14},
    {bottomUp, equal(5), 8, 14},
    {topDown, equal(50), 144, 172},
    {bottomUp, equal(50), 237, 311},
    {topDown, equal(100), 294, 347},
    {bottomUp, equal(100), 573, 722},
};

TEST(HeapSortCounts, MatchTheCountingRules) {
    setGraphicsOn(false);
    for (const CountCase& c : countCases) {
        loadValues(c.input);
        // Starting at -1 shows that the procedure sets both counters itself; a sort that only
        // added to them would end one too low.
        std::int32_t comparisons = -1;
        std::int32_t operations = -1;
        c.heapSort.procedure(comparisons, operations);
        const std::string what =
            std::string(c.heapSort.name) + " on " + std::to_string(c.input.size()) + " elements";
        EXPECT_EQ(currentData(), sortedDown(c.input)) << what;
        EXPECT_EQ(comparisons, c.comparisons) << what;
        EXPECT_EQ(operations, c.operations) << what;
    }
}

// --- every degree at every element count ---------------------------------------

// Whatever the data: every siftDown of the build phase and of the top-down
// extractions places its element (one operation each), and every extraction
// moves two elements.
TEST(HeapSortCounts, EveryCountAndDegreeMakesTheFixedOperations) {
    ScopedFakeClock clock;
    setGraphicsOn(false);
    for (int count : programCounts) {
        for (std::int16_t degree : allDegrees) {
            SCOPED_TRACE(std::to_string(count) + " elements of degree " + std::to_string(degree));
            loadDegree(count, degree);
            const long builds = count / 2;
            const long extractions = count - 1;
            // A lower bound, because moves of children come on top. It is reached when nothing
            // moves: 20, 30 gives 1 + 3 = 4 top-down and 1 + 2 = 3 bottom-up.
            EXPECT_GE(runSort(heapSortTopDown).operations, builds + 3 * extractions);
            // The first run left the elements sorted, so the second sort needs the input back.
            restoreElements();
            EXPECT_GE(runSort(heapSortBottomUp).operations, builds + 2 * extractions);
        }
    }
}

TEST(HeapSortBottomUp, TheNextRestoreBringsTheSentinelBack) {
    setGraphicsOn(false);
    loadElements({25, 40, 30, 20, 35});
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    heapSortBottomUp(comparisons, operations);
    // Asserted first, since the check after the restore shows something only if the sort has
    // really changed slot 0. The 19 lies below every value loaded here.
    ASSERT_EQ(elements[0], 19);
    restoreElements();
    EXPECT_EQ(elements[0], 461);
}

// --- films ------------------------------------------------------------------

// Comparisons and operations of the build phase alone, on the current data.
std::pair<std::int32_t, std::int32_t> buildPhaseCounts() {
    // A full copy, put back at the end, so that the sort run afterwards builds its heap from the
    // same input and its counts can be compared with these.
    const ElementArray before = elements;
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    // Runs from the last element with a child down to the root, so both subtrees of k are already
    // heaps when k is sifted.
    for (std::int16_t k = elementCount / 2; k >= 1; --k) {
        siftDown(k, elementCount, comparisons, operations);
    }
    elements = before;
    return {comparisons, operations};
}

long countDelays(const HeadlessFilm& film, int ms) {
    return std::count_if(
        film.recorder.events.begin(), film.recorder.events.end(),
        [ms](const FilmEvent& e) { return e.kind == FilmEvent::delay && e.first == ms; });
}

TEST(HeapSortFilm, TopDownWaitsForEverySwapAndEveryMove) {
    for (std::int16_t degree = 0; degree <= 6; ++degree) {
        setGraphicsOn(false);
        setElementCount(50);
        generateTestData(degree);
        HeadlessFilm film;
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        heapSortTopDown(comparisons, operations);

        // 49 swaps of 2 operations, 25 + 49 final placements, the rest are moves.
        const long moves = operations - 2 * 49 - (25 + 49);
        // With equal elements moves is 172 - 98 - 74 = 0, which leaves 1000 + 490 ms.
        EXPECT_EQ(film.totalDelayMs(), 1000 + 49 * 10 + moves * 30) << "degree " << degree;
        EXPECT_EQ(countDelays(film, 30), moves) << "degree " << degree;
    }
}

TEST(HeapSortFilm, BottomUpWaitsForEveryDescentAndClimbMove) {
    for (std::int16_t degree = 0; degree <= 6; ++degree) {
        setGraphicsOn(false);
        setElementCount(50);
        generateTestData(degree);
        // Counted before the film exists, so the waits of this extra build phase cannot enter its
        // totals.
        const auto [buildComparisons, buildOperations] = buildPhaseCounts();
        HeadlessFilm film;
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        heapSortBottomUp(comparisons, operations);

        // After the build phase every comparison belongs to one move of the
        // descent (30 ms) or of the climb (3 ms), and so does every operation
        // but the 49 times 2 of the extractions. The build phase waits 30 ms
        // for every operation but its 25 final placements.
        const long moves = comparisons - buildComparisons;
        // For 50 equal elements both sides are 188: 311 - 25 - 98 operations and 237 - 49
        // comparisons.
        EXPECT_EQ(operations - buildOperations - 2 * 49, moves) << "degree " << degree;
        EXPECT_EQ(countDelays(film, 30) + countDelays(film, 3), buildOperations - 25 + moves)
            << "degree " << degree;
        // Holds only if no wait other than 30 ms, 3 ms and the closing 1000 ms occurs.
        EXPECT_EQ(countDelays(film, 30) * 30 + countDelays(film, 3) * 3 + 1000, film.totalDelayMs())
            << "degree " << degree;
    }
}

TEST(HeapSortFilm, EqualElementsWaitAsTheCountsGive) {
    // Top-down: only the 49 swaps wait. Bottom-up: 311 - 2 * 49 - 25 = 188
    // descent moves of 30 ms and no climb.
    const std::pair<const SortEntry*, long> expectedDelays[] = {{&topDown, 1000 + 49 * 10},
                                                                {&bottomUp, 1000 + 188 * 30}};
    for (const auto& [heapSort, delay] : expectedDelays) {
        HeadlessFilm film;
        loadValues(equal(50));
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        heapSort->procedure(comparisons, operations);
        EXPECT_EQ(film.totalDelayMs(), delay) << heapSort->name;
    }
}

TEST(HeapSortFilm, BottomUpMovesTheRootBehindTheHeapInGreen) {
    HeadlessFilm film;
    loadValues(Values{20, 30});
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    heapSortBottomUp(comparisons, operations);
    // Build: siftDown(1, 2) moves nothing and places 20. Extraction: 30 is
    // placed anew at the root after 20 goes behind the heap in green.
    const std::vector<FilmEvent> expected = {
        {FilmEvent::open, 0, 0, ""},
        {FilmEvent::plotAll, 0, 0, ""},
        {FilmEvent::title, 0, 0, bottomUp.filmTitle},
        {FilmEvent::erase, 1, 0, ""},
        {FilmEvent::draw, 1, lightRed, ""},
        {FilmEvent::erase, 2, 0, ""},
        {FilmEvent::draw, 2, lightGreen, ""},
        {FilmEvent::erase, 1, 0, ""},
        {FilmEvent::draw, 1, lightRed, ""},
        {FilmEvent::delay, 1000, 0, ""},
        {FilmEvent::close, 0, 0, ""},
    };
    // The three erase and draw pairs match the 3 operations counted for this input, and no wait
    // stands between them because no element descends or climbs.
    EXPECT_EQ(film.recorder.events, expected);
}

TEST(HeapSortFilm, BottomUpClimbWaitsThreeMs) {
    HeadlessFilm film;
    loadValues(Values{25, 40, 30, 20, 35});
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    heapSortBottomUp(comparisons, operations);
    // The one climb: after the first descent 40 moves back down to a[4].
    const std::vector<FilmEvent>& events = film.recorder.events;
    // The first extraction takes 20 from the heap 20, 25, 30, 40, 35 and holds 35. 25 and 40 move
    // up, leaving a[4] free; as 40 is larger than 35, it returns there and 35 goes to a[2].
    const auto climb =
        std::find(events.begin(), events.end(), FilmEvent{FilmEvent::delay, 3, 0, ""});
    // Must stop the test here, because the next line dereferences the event before the one found.
    ASSERT_NE(climb, events.end());
    EXPECT_EQ(*(climb - 1), (FilmEvent{FilmEvent::draw, 4, lightRed, ""}));
    EXPECT_EQ(countDelays(film, 3), 1);
}

} // namespace
