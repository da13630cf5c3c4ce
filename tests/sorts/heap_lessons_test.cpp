// The teaching view of the two heap sorts, at chosen steps of their films on
// 50 elements that form a heap already: stored values a[i] = 20 + 8i rising
// (each father at least as tall a bar as his sons), but a[50] = 230, so that
// building the heap moves nothing and the first value to be placed anew
// sinks (top down) or climbs (bottom up) in the middle of the heap. The pair
// compared (-1 for the value held in v), the line, a variable, the node v
// stands at, the heap, the final places and the counts the status showed,
// worked out by hand from each procedure.

#include "sorts/heap_sorts.h"
#include "sorts/lesson_film.h"
#include "sorts/sort_run_checks.h"

#include <gtest/gtest.h>

namespace {

void loadHeapValues() {
    std::vector<std::int16_t> values;
    for (int i = 1; i <= 49; ++i) {
        values.push_back(static_cast<std::int16_t>(20 + 8 * i));
    }
    values.push_back(230);
    loadValues(values);
}

// Building the heap: 24 fathers with two sons, one with one, each written
// back once: 49 comparisons, 25 operations, and no step of its own.

TEST(HeapLessons, TopDownExchangesTheRootAndLetsTheNewRootSink) {
    LessonFilm film;
    loadHeapValues();
    film.play(heapSortTopDown);
    // Step 1 ends with a[1] exchanged for a[50]; v = 230 sinks along the
    // left sons 2, 4, 8, 16 (a step each) and stops above a[32] = 276.
    // Variables n, k, j.
    expectLessonSteps(film, {{1, {2, -1}, 9, 0, 50},
                             {2, {2, -1}, 5, 2, 2},
                             {3, {4, -1}, 5, 1, 2},
                             {5, {16, -1}, 5, 2, 16},
                             {6, {32, -1}, 9, 0, 49}});
    const LessonFilm::Seen& first = film.at(1);
    EXPECT_EQ(first.state.written, (std::array<std::int16_t, 2>{1, 50}));
    EXPECT_EQ(first.state.regions[0], (LessonSpan{1, 50}));
    EXPECT_EQ(first.state.marks[0], 1) << "the new root sinks next";
    EXPECT_TRUE(first.finals[50]);
    EXPECT_FALSE(first.finals[49]);
    EXPECT_EQ(film.at(2).state.regions[0], (LessonSpan{1, 49}));
    EXPECT_EQ(film.at(5).state.marks[0], 16) << "v goes down to a[16]";
    EXPECT_TRUE(film.at(6).finals[49]);
    EXPECT_EQ(first.counts, (gfx::FilmCounts{49, 27}));
    EXPECT_EQ(film.at(5).counts, (gfx::FilmCounts{57, 31}));
    EXPECT_EQ(film.at(6).counts, (gfx::FilmCounts{59, 34}));
}

TEST(HeapLessons, BottomUpDescendsAlongTheTallerSonsAndClimbsBackToThePlaceOfV) {
    LessonFilm film;
    loadHeapValues();
    film.play(heapSortBottomUp);
    // a[50] := a[1], v = 230; the descent moves the taller son up on each
    // level (2, 4, 8, 16, 32: a step each), the climb moves a[16] = 276
    // back down to a[32] and puts v at a[16]. Then v = a[49] = 412, and the
    // descent takes a[3]. Variables n, k, j.
    expectLessonSteps(film, {{1, {2, 3}, 12, 1, 2},
                             {4, {16, 17}, 12, 1, 16},
                             {5, {32, 33}, 12, 1, 32},
                             {6, {16, -1}, 13, 1, 32},
                             {7, {2, 3}, 12, 0, 48}});
    EXPECT_EQ(film.at(1).state.regions[0], (LessonSpan{1, 49}));
    EXPECT_EQ(film.at(5).state.marks[0], 32) << "the way of v ends at the leaf a[32]";
    EXPECT_EQ(film.at(6).state.marks[0], 16) << "and climbs to a[16]";
    EXPECT_EQ(film.at(7).state.marks[0], 3);
    EXPECT_EQ(film.at(7).state.variables[1], 3) << "the taller son of the root";
    EXPECT_TRUE(film.at(1).finals[50]);
    EXPECT_FALSE(film.at(6).finals[49]);
    EXPECT_TRUE(film.at(7).finals[49]);
    EXPECT_EQ(film.at(1).counts, (gfx::FilmCounts{50, 28}));
    EXPECT_EQ(film.at(6).counts, (gfx::FilmCounts{55, 33}));
    EXPECT_EQ(film.at(7).counts, (gfx::FilmCounts{56, 36}));
}

} // namespace
