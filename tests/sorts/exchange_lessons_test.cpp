// The teaching view of the exchange sorts, at chosen steps of their films on
// 50 elements whose stored values rise (a falling line of bars), so that
// every comparison of the first pass exchanges: the pair compared, the line
// of the steps, the variables and the elements in their final places, worked
// out by hand from each procedure. Step 1 is the film's opening up to its
// first exchange; step s of the first pass ends with the s-th exchange.

#include "data/elements.h"
#include "sorts/exchange_sorts.h"
#include "sorts/lesson_film.h"

#include <gtest/gtest.h>

namespace {

void expectSteps(void (*sort)(std::int32_t&, std::int32_t&),
                 std::initializer_list<LessonStep> cases, LessonFilm& film) {
    loadRisingValues();
    film.play(sort);
    expectLessonSteps(film, cases);
}

TEST(ExchangeLessons, BubbleSortComparesNeighboursAndPutsTheLargestAtTheEndOfEachPass) {
    LessonFilm film;
    // Pass i = 50: exchange s is a[s] with a[s+1], at j = s+1; then pass 49 from j = 2.
    expectSteps(bubbleSort,
                {{1, {1, 2}, 4, 1, 2},
                 {2, {2, 3}, 4, 1, 3},
                 {49, {49, 50}, 4, 1, 50},
                 {10, {10, 11}, 4, 0, 50},
                 {50, {1, 2}, 4, 0, 49}},
                film);
    EXPECT_FALSE(film.at(49).finals[50]);
    EXPECT_TRUE(film.at(50).finals[50]) << "the first pass ends with a[50] in its place";
    EXPECT_FALSE(film.at(50).finals[49]);
}

TEST(ExchangeLessons, OptimizedBubbleSortPassesFromTheBack) {
    LessonFilm film;
    // Pass k = 1 from j = 49 down: exchange s is a[51-s] with a[50-s].
    expectSteps(bubbleSortOptimized,
                {{1, {50, 49}, 6, 1, 49},
                 {2, {49, 48}, 6, 1, 48},
                 {49, {2, 1}, 6, 1, 1},
                 {20, {31, 30}, 6, 0, 1},
                 {50, {50, 49}, 6, 0, 2}},
                film);
    EXPECT_TRUE(film.at(50).finals[1]) << "the first pass ends with a[1] in its place";
}

TEST(ExchangeLessons, RippleSortHoldsOneElementAndComparesItWithEveryLaterOne) {
    LessonFilm film;
    // i = 1: every later element is larger: exchange s at j = s+1.
    expectSteps(rippleSort, {{1, {1, 2}, 4, 1, 2}, {7, {1, 8}, 4, 1, 8}, {49, {1, 50}, 4, 0, 1}},
                film);
    EXPECT_TRUE(film.at(49).finals.size() > 1 && !film.at(49).finals[1]);
    // i = 2 starts with a[2] = 28, the element from the first exchange: a[3]
    // = 36 is larger again.
    EXPECT_EQ(film.at(50).state.compared, (std::array<std::int16_t, 2>{2, 3}));
    EXPECT_TRUE(film.at(50).finals[1]) << "after i = 1, a[1] stands in its place";
}

TEST(ExchangeLessons, ShakerSortPassesBackwardsFirst) {
    LessonFilm film;
    // k = 1, backward from j = 49: exchange s is a[51-s] with a[50-s], on line 5.
    expectSteps(shakerSort, {{1, {50, 49}, 5, 1, 49}, {48, {3, 2}, 5, 1, 2}, {49, {2, 1}, 5, 0, 1}},
                film);
}

} // namespace
