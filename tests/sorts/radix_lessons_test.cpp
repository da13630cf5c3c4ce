// The teaching view of the two radix sorts, at chosen steps of their films
// on 50 elements whose stored values w have bit 8 set at the odd places
// (w = 300 + i) and not at the even ones (w = 100 + i), so that the first
// split of the exchange sort exchanges the even places of the front with the
// odd places of the back, and bit 0 of the straight sort is 1 exactly at the
// odd places. The line, a variable, the range or the parts, the pair written
// and the counts the status showed, worked out by hand from each procedure.

#include "sorts/lesson_film.h"
#include "sorts/radix_sorts.h"
#include "sorts/sort_run_checks.h"

#include <gtest/gtest.h>

namespace {

void loadAlternatingBits() {
    std::vector<std::int16_t> values;
    for (int i = 1; i <= 50; ++i) {
        values.push_back(static_cast<std::int16_t>(i % 2 == 1 ? 300 + i : 100 + i));
    }
    loadValues(values);
}

struct Split {
    std::int64_t step;
    std::int16_t line;
    LessonSpan range;
    std::int32_t b;
    std::array<std::int16_t, 2> written; // showExchange(j, i)
};

TEST(RadixLessons, RadixExchangeSortSplitsEachRangeByOneBitFromTheTop) {
    LessonFilm film;
    loadAlternatingBits();
    film.play(radixExchangeSort);
    // Bit 9 is set nowhere: the scans meet at a[1], which is exchanged with
    // itself and back (steps 1, 2). Bit 8: i stops at the even places, j at
    // the odd ones: a[2k] with a[51-2k] for k = 1..12 (steps 3..14), then the
    // scans meet at a[26] (steps 15, 16). a[1..25] then has bit 7 clear
    // everywhere: it meets at a[1] again (step 17).
    for (const Split& s : {Split{1, 7, {1, 50}, 9, {1, 1}}, Split{2, 9, {1, 50}, 9, {1, 1}},
                           Split{3, 7, {1, 50}, 8, {49, 2}}, Split{14, 7, {1, 50}, 8, {27, 24}},
                           Split{15, 7, {1, 50}, 8, {26, 26}}, Split{16, 9, {1, 50}, 8, {26, 26}},
                           Split{17, 7, {1, 25}, 7, {1, 1}}}) {
        SCOPED_TRACE(testing::Message() << "step " << s.step);
        const LessonState& state = film.at(s.step).state;
        EXPECT_EQ(state.line, s.line);
        EXPECT_EQ(state.regions[0], s.range);
        EXPECT_EQ(state.variables[0], s.range.from) << "l";
        EXPECT_EQ(state.variables[1], s.range.to) << "r";
        EXPECT_EQ(state.variables[2], s.b);
        EXPECT_EQ(state.written, s.written);
        EXPECT_EQ(state.variables[3], s.written[1]) << "i";
        EXPECT_EQ(state.variables[4], s.written[0]) << "j";
        EXPECT_EQ(state.compared, (std::array<std::int16_t, 2>{0, 0})) << "no element compared";
    }
    EXPECT_EQ(film.at(3).counts, (gfx::FilmCounts{0, 6}));
}

TEST(RadixLessons, StraightRadixSortCopiesBackTheElementsWithTheBitFirst) {
    LessonFilm film;
    loadAlternatingBits();
    film.play(straightRadixSort);
    // Bit 0 is 1 at the 25 odd places, and so is bit 1 at 25 of the values
    // (w mod 4 = 3 at the places 3, 7, ..., 47, = 2 at 2, 6, ..., 50): the
    // copying of pass b is steps 50b+1..50b+50, a[i] at step 50b+i.
    // Variables b, i.
    expectLessonSteps(film, {{1, {0, 0}, 7, 1, 1},
                             {25, {0, 0}, 7, 1, 25},
                             {50, {0, 0}, 7, 0, 0},
                             {51, {0, 0}, 7, 0, 1},
                             {60, {0, 0}, 7, 1, 10}});
    for (const std::int64_t step : {1, 60}) {
        EXPECT_EQ(film.at(step).state.regions[0], (LessonSpan{1, 25}));
        EXPECT_EQ(film.at(step).state.regions[1], (LessonSpan{26, 50}));
    }
    EXPECT_FALSE(film.at(449).finals[1]);
    EXPECT_TRUE(film.at(450).finals[1] && film.at(450).finals[50]);
    // 50 operations into B, then the copy of the step.
    EXPECT_EQ(film.at(1).counts, (gfx::FilmCounts{0, 51}));
}

} // namespace
