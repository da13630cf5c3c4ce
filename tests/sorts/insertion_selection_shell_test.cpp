#include "sort_run_checks.h"
#include "sorts/insertion_selection_shell.h"
#include "support/headless_film.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const SortEntry& insertion = entryOf(insertionSort);
const SortEntry& selection = entryOf(selectionSort);
const SortEntry& shell = entryOf(shellSort);

struct SmallCase {
    const SortEntry* sort;
    std::vector<std::int16_t> input;
    std::vector<std::int16_t> result;
    SortCounts counts;
};

const SmallCase smallCases[] = {
    {&insertion, {}, {}, {0, 0}},
    {&selection, {}, {}, {0, 0}},
    {&shell, {}, {}, {0, 0}},
    {&insertion, {30}, {30}, {0, 0}},
    {&selection, {30}, {30}, {0, 0}},
    {&shell, {30}, {30}, {0, 0}},
    {&insertion, {20, 30}, {30, 20}, {1, 2}},
    {&selection, {20, 30}, {30, 20}, {1, 2}},
    {&shell, {20, 30}, {30, 20}, {2, 3}},
    {&insertion, {30, 20}, {30, 20}, {1, 1}},
    {&selection, {30, 20}, {30, 20}, {1, 2}},
    {&shell, {30, 20}, {30, 20}, {1, 0}},
    {&insertion, {20, 20}, {20, 20}, {1, 1}},
    {&selection, {20, 20}, {20, 20}, {1, 2}},
    {&shell, {20, 20}, {20, 20}, {1, 0}},
    // Two shifts of 40: two comparisons, the one with the sentinel not counted.
    {&insertion, {30, 20, 40}, {40, 30, 20}, {3, 4}},
};

TEST(InsertionSelectionShellTest, SmallInputsGiveTheirCountsAndResults) {
    for (const SmallCase& c : smallCases) {
        SCOPED_TRACE(std::string(c.sort->name) + " on " + std::to_string(c.input.size()) +
                     " elements");
        HeadlessFilm film;
        loadValues(c.input);
        EXPECT_EQ(runSort(c.sort->procedure), c.counts);
        EXPECT_EQ(currentData(), c.result);
        EXPECT_EQ(elements[0], sentinelValue);
        expectSortFrame(film.recorder.events, c.sort->filmTitle);
        if (c.input.size() < 2) {
            EXPECT_EQ(film.recorder.events.size(), 5u) << "the bare frame";
        }
    }
}

struct DegreeCase {
    std::int16_t degree;
    SortCounts insertionCounts;
    SortCounts selectionCounts;
    SortCounts shellCounts;
};

// 50 elements: already in order, all equal, and in increasing order (all distinct).
const DegreeCase degreeCases[] = {
    {sortedDegree, {49, 49}, {1225, 98}, {142, 0}},
    {constantDegree, {49, 49}, {1225, 98}, {142, 0}},
    {reversedDegree, {1225, 1274}, {1225, 98}, {317, 221}},
};

TEST(InsertionSelectionShellTest, FiftyGeneratedElementsGiveTheirCounts) {
    ScopedFakeClock clock;
    for (const DegreeCase& c : degreeCases) {
        SCOPED_TRACE(c.degree);
        loadDegree(50, c.degree);
        EXPECT_EQ(runSort(insertionSort), c.insertionCounts);
        restoreElements();
        EXPECT_EQ(runSort(selectionSort), c.selectionCounts);
        restoreElements();
        EXPECT_EQ(runSort(shellSort), c.shellCounts);
    }
}

// The element comparisons a Shell sort pass makes without any step: one per
// element from h + 1 to N, for every gap 1, 4, 13, ... up to N.
long shellPassElements(int count) {
    long elementsVisited = 0;
    for (int gap = 1; gap <= count; gap = 3 * gap + 1) {
        elementsVisited += count - gap;
    }
    return elementsVisited;
}

// All three on every kind of data the program makes: sorted, nothing lost,
// the sentinel untouched; insertion shifts exactly the pairs out of order,
// selection counts depend on N alone, and each Shell step adds two
// comparisons and two operations to one per element and pass.
TEST(InsertionSelectionShellTest, EveryCountAndDegreeEndsSortedWithConsistentCounts) {
    ScopedFakeClock clock;
    for (int count : programCounts) {
        for (std::int16_t degree : allDegrees) {
            SCOPED_TRACE(std::to_string(count) + " elements of degree " + std::to_string(degree));
            loadDegree(count, degree);
            const std::vector<std::int16_t> input = currentData();

            const SortCounts insertionCounts = runSort(insertionSort);
            EXPECT_TRUE(sortedFrom(input)) << "insertion";
            EXPECT_EQ(insertionCounts.operations, pairsOutOfOrder(input) + count - 1);

            restoreElements();
            EXPECT_EQ(runSort(selectionSort),
                      (SortCounts{count * (count - 1) / 2, 2 * (count - 1)}));
            EXPECT_TRUE(sortedFrom(input)) << "selection";

            restoreElements();
            const SortCounts shellCounts = runSort(shellSort);
            EXPECT_TRUE(sortedFrom(input)) << "shell";
            const long stepsTimesFour =
                shellCounts.comparisons + shellCounts.operations - shellPassElements(count);
            EXPECT_GE(stepsTimesFour, 0);
            EXPECT_EQ(stepsTimesFour % 4, 0);
        }
    }
}

// A count that is itself a gap (40): the first pass with gap 40 is empty.
TEST(InsertionSelectionShellTest, ShellSortHandlesACountThatIsAGap) {
    for (const std::int16_t count : {4, 13, 40}) {
        SCOPED_TRACE(count);
        std::vector<std::int16_t> ascending;
        for (std::int16_t v = 0; v < count; ++v) {
            ascending.push_back(static_cast<std::int16_t>(20 + v));
        }
        loadValues(ascending);
        runSort(shellSort);
        EXPECT_TRUE(sortedFrom(ascending));
    }
}

struct FilmCase {
    const SortEntry* sort;
    std::vector<std::int16_t> input;
    std::vector<FilmEvent> betweenTitleAndEnd;
};

// Two elements: the marks of a film of 2, whose waits are those of 50
// elements: showSwap's 10 ms, 11 ms after each shift (insertion), 50 ms
// after each step (Shell), and trunc(43 - 0.108) = 42 ms (selection).
const FilmCase filmCases[] = {
    {&insertion,
     {20, 30},
     {{FilmEvent::erase, 2, 0, ""},
      {FilmEvent::draw, 2, lightGreen, ""},
      {FilmEvent::delay, 11, 0, ""},
      {FilmEvent::erase, 1, 0, ""},
      {FilmEvent::draw, 1, lightGreen, ""}}},
    {&insertion, {30, 20}, {{FilmEvent::erase, 2, 0, ""}, {FilmEvent::draw, 2, lightGreen, ""}}},
    {&selection,
     {30, 20},
     {{FilmEvent::swap, 1, 1, ""}, {FilmEvent::delay, 10, 0, ""}, {FilmEvent::delay, 42, 0, ""}}},
    {&selection,
     {20, 30},
     {{FilmEvent::swap, 2, 1, ""}, {FilmEvent::delay, 10, 0, ""}, {FilmEvent::delay, 42, 0, ""}}},
    {&shell,
     {20, 30},
     {{FilmEvent::erase, 2, 0, ""},
      {FilmEvent::draw, 2, lightGreen, ""},
      {FilmEvent::erase, 1, 0, ""},
      {FilmEvent::draw, 1, lightGreen, ""},
      {FilmEvent::erase, 1, 0, ""},
      {FilmEvent::draw, 1, lightGreen, ""},
      {FilmEvent::delay, 50, 0, ""}}},
    {&shell, {30, 20}, {}},
};

TEST(InsertionSelectionShellTest, TwoElementFilmsShowEachMoveInOrder) {
    for (const FilmCase& c : filmCases) {
        SCOPED_TRACE(std::string(c.sort->name) + " on " + std::to_string(c.input[0]) + ", " +
                     std::to_string(c.input[1]));
        HeadlessFilm film;
        loadValues(c.input);
        runSort(c.sort->procedure);
        const std::vector<FilmEvent>& events = film.recorder.events;
        expectSortFrame(events, c.sort->filmTitle);
        ASSERT_GE(events.size(), 5u);
        const std::vector<FilmEvent> middle(events.begin() + 3, events.end() - 2);
        EXPECT_EQ(middle, c.betweenTitleAndEnd);
    }
}

// The sorts' own pauses by element count: insertion after each shift,
// selection after each exchange (on top of showSwap's wait), Shell after each step.
struct Pauses {
    int count;
    long insertionMs;
    long selectionMs;
    long shellMs;
};
const Pauses pauses[] = {{50, 11, 40, 50}, {100, 3, 37, 45}, {300, 0, 26, 8}, {600, 0, 10, 4}};

TEST(InsertionSelectionShellTest, FilmWaitsAddUpToTheCountedMoves) {
    for (const Pauses& p : pauses) {
        SCOPED_TRACE(p.count);
        const long n = p.count;
        {
            HeadlessFilm film;
            loadDegree(p.count, unsortedDegree);
            const SortCounts counts = runSort(insertionSort);
            const long shifts = counts.operations - (n - 1);
            EXPECT_EQ(film.totalDelayMs(), shifts * p.insertionMs + 1000);
            // The 0 ms pauses are still requested, one per shift.
            const auto delays = eventsOfKind(film.recorder.events, FilmEvent::delay);
            EXPECT_EQ(static_cast<long>(delays.size()), shifts + 1);
            expectSortFrame(film.recorder.events, insertion.filmTitle);
        }
        {
            HeadlessFilm film;
            loadDegree(p.count, unsortedDegree);
            runSort(selectionSort);
            EXPECT_EQ(film.totalDelayMs(),
                      (n - 1) * (showSwapWaitMs(p.count) + p.selectionMs) + 1000);
            expectSortFrame(film.recorder.events, selection.filmTitle);
        }
        {
            HeadlessFilm film;
            loadDegree(p.count, unsortedDegree);
            const SortCounts counts = runSort(shellSort);
            const long steps =
                (counts.comparisons + counts.operations - shellPassElements(p.count)) / 4;
            EXPECT_EQ(film.totalDelayMs(), steps * p.shellMs + 1000);
            expectSortFrame(film.recorder.events, shell.filmTitle);
        }
    }
}

// Selection exchanges at every position, even when the largest value is in place.
TEST(InsertionSelectionShellTest, SelectionShowsEveryExchangeAlsoInPlace) {
    ScopedFakeClock clock;
    for (std::int16_t degree : {constantDegree, sortedDegree}) {
        SCOPED_TRACE(degree);
        HeadlessFilm film;
        loadDegree(50, degree);
        runSort(selectionSort);
        std::vector<std::pair<int, int>> inPlace;
        for (int i = 1; i <= 49; ++i) {
            inPlace.emplace_back(i, i);
        }
        EXPECT_EQ(swapsOf(film.recorder.events), inPlace);
    }
}

} // namespace
