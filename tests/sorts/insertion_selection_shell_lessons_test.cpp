// The teaching view of straight insertion, straight selection and Shell
// sort, at chosen steps of their films on 50 elements whose stored values
// rise (a[i] = 20 + 8i, a falling line of bars), so that every element the
// insertion sorts hold apart moves as far as it can: the pair compared (-1
// for the value held in x), the line of the steps, a variable, the regions,
// landmarks and final places and the counts the status showed, worked out by
// hand from each procedure.

#include "sorts/insertion_selection_shell.h"
#include "sorts/lesson_film.h"

#include <gtest/gtest.h>

namespace {

TEST(InsertionSelectionShellLessons, InsertionSortShiftsEveryTallerBarAndComparesWithTheHeldX) {
    LessonFilm film;
    loadRisingValues();
    film.play(insertionSort);
    // a[i] shifts i-1 times, one step each: shift s of a[i] is step
    // (i-2)(i-1)/2 + s, at j = i-s+1, comparing a[j-1] with x. Variables i, j.
    expectLessonSteps(film, {{1, {1, -1}, 4, 1, 2},
                             {2, {2, -1}, 4, 0, 3},
                             {3, {1, -1}, 4, 1, 2},
                             {7, {4, -1}, 4, 1, 5},
                             {10, {1, -1}, 4, 0, 5},
                             {1225, {1, -1}, 4, 0, 50}});
    EXPECT_EQ(film.at(7).state.regions[0], (LessonSpan{1, 5})) << "x = a[5] goes into a[1..5]";
    // The last x written at j = 1, after the comparison with the sentinel a[0].
    const LessonFilm::Seen& last = film.at(1226);
    EXPECT_EQ(last.state.line, 5);
    EXPECT_EQ(last.state.compared, (std::array<std::int16_t, 2>{0, -1}));
    EXPECT_EQ(last.state.variables[1], 1);
    EXPECT_TRUE(last.finals[1] && last.finals[50]);
    EXPECT_FALSE(film.at(1225).finals[50]);
    // Comparisons and operations: a[2] 1 and 2, a[3] so far 2 and 2, the
    // shift of the step counted in it.
    EXPECT_EQ(film.at(1).counts, (gfx::FilmCounts{1, 1}));
    EXPECT_EQ(film.at(3).counts, (gfx::FilmCounts{3, 4}));
    EXPECT_EQ(last.counts, (gfx::FilmCounts{1225, 1274}));
}

TEST(InsertionSelectionShellLessons, SelectionSortFindsTheShortestBarAndExchangesItToTheFront) {
    LessonFilm film;
    loadRisingValues();
    film.play(selectionSort);
    // One step per exchange: for i <= 25 the shortest remaining bar is
    // a[51-i], from i = 26 on a[i] itself. The last comparison is a[50]
    // with the m before it. Variables i, j, m.
    expectLessonSteps(film, {{1, {50, 49}, 5, 2, 50},
                             {2, {50, 49}, 5, 2, 49},
                             {10, {50, 41}, 5, 2, 41},
                             {25, {50, 26}, 5, 0, 25},
                             {26, {50, 26}, 5, 2, 26},
                             {40, {50, 40}, 5, 1, 50}});
    EXPECT_EQ(film.at(10).state.written, (std::array<std::int16_t, 2>{41, 10}));
    EXPECT_TRUE(film.at(10).finals[10]);
    EXPECT_FALSE(film.at(10).finals[11]);
    EXPECT_TRUE(film.at(49).finals[49] && film.at(49).finals[50]);
    // 50 - i comparisons and one exchange of 2 operations for each i so far.
    EXPECT_EQ(film.at(1).counts, (gfx::FilmCounts{49, 2}));
    EXPECT_EQ(film.at(10).counts, (gfx::FilmCounts{445, 20}));
}

TEST(InsertionSelectionShellLessons, ShellSortMovesTheHeldXByTheGap) {
    LessonFilm film;
    loadRisingValues();
    film.play(shellSort);
    // Gap 40: a[41..50] each move once, down to j = i-40 (line 7). Gap 13:
    // a[14..23] stay, a[24..26] move once to j <= 13, a[27..36] once to
    // j = i-13 (line 6) and stop before a[j-13]; a[37] twice. Variables h, i, j.
    expectLessonSteps(film, {{1, {1, -1}, 7, 2, 1},
                             {10, {10, -1}, 7, 0, 40},
                             {11, {11, -1}, 7, 1, 24},
                             {13, {13, -1}, 7, 0, 13},
                             {14, {14, -1}, 6, 2, 14},
                             {24, {24, -1}, 6, 1, 37},
                             {25, {11, -1}, 7, 2, 11}});
    // Two comparisons and three operations per move to the lower end; then
    // ten comparisons of the elements that stay, and a move by 13.
    EXPECT_EQ(film.at(10).counts, (gfx::FilmCounts{20, 30}));
    EXPECT_EQ(film.at(14).counts, (gfx::FilmCounts{38, 41}));
}

} // namespace
