// The teaching view of the iterative merge sort, at chosen steps of its film
// on 50 elements whose stored values rise (a[i] = 20 + 8i, a falling line of
// bars), so that every run of the first pass is one element long, every run
// of the second two and of the third four. Only the copying back is a step:
// the two runs, the line, the index copied to and the counts the status
// showed, worked out by hand from the procedure.

#include "sorts/lesson_film.h"
#include "sorts/merge_sort.h"

#include <gtest/gtest.h>

namespace {

struct Copied {
    std::int64_t step;
    LessonSpan first;
    LessonSpan second;
    std::int32_t k; // the index copied back to
};

TEST(MergeLessons, EachPassMergesNeighbouringRunsAndCopiesThemBack) {
    LessonFilm film;
    loadRisingValues();
    film.play(mergeSortIterative);
    // Pass 1 merges a[2p-1] with a[2p] (steps 1..50), pass 2 the pairs
    // a[4p-3..4p-2] with a[4p-1..4p] up to a[48] (steps 51..98; a[49..50]
    // wait), pass 3 the fours up to a[48] (from step 99).
    for (const Copied& c : {Copied{1, {1, 1}, {2, 2}, 1}, Copied{50, {49, 49}, {50, 50}, 50},
                            Copied{51, {1, 2}, {3, 4}, 1}, Copied{60, {9, 10}, {11, 12}, 10},
                            Copied{99, {1, 4}, {5, 8}, 1}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        const LessonState& state = film.at(c.step).state;
        EXPECT_EQ(state.line, 15);
        EXPECT_EQ(state.compared, (std::array<std::int16_t, 2>{0, 0}))
            << "copying compares nothing";
        EXPECT_EQ(state.regions[0], c.first);
        EXPECT_EQ(state.regions[1], c.second);
        EXPECT_EQ(state.variables[5], c.k);
        EXPECT_EQ(state.variables[0], c.first.from) << "l";
        EXPECT_EQ(state.variables[2], c.second.to) << "r";
    }
    // merge(1, 1, 2): a[2] first, then the rest a[1]: i = 2, j = 3.
    EXPECT_EQ(film.at(1).state.variables[3], 2);
    EXPECT_EQ(film.at(1).state.variables[4], 3);
    EXPECT_FALSE(film.at(99).finals[1]);
    // One comparison and two operations into B, then the copy of the step.
    EXPECT_EQ(film.at(1).counts, (gfx::FilmCounts{1, 3}));
    EXPECT_EQ(film.at(2).counts, (gfx::FilmCounts{1, 4}));
}

} // namespace
