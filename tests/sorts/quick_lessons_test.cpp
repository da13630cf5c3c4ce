// The teaching view of the quick sorts, at chosen steps of their films on 50
// elements that stand in order already (the bars rising to the right), so
// that each partition of a[1..r] scans i up to r, exchanges a[r] with
// a[r-1] once and puts its pivot back at r: step s is the partition of
// a[1..51-s], worked out by hand from the procedure.

#include "data/elements.h"
#include "sorts/lesson_film.h"
#include "sorts/quick_sorts.h"

#include <gtest/gtest.h>

namespace {

void loadOrderedValues() {
    setElementCount(50);
    elements[0] = sentinelValue;
    for (int i = 1; i <= 50; ++i) {
        elements[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(459 - 8 * i);
    }
}

// Variables l, r, i, j (slots 0..3); the pivot is landmark 0.
void expectPartitions(void (*sort)(std::int32_t&, std::int32_t&)) {
    LessonFilm film;
    loadOrderedValues();
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    sort(comparisons, operations);
    for (const std::int64_t step : {1, 2, 10, 49}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const LessonFilm::Seen& seen = film.at(step);
        const auto r = static_cast<std::int16_t>(51 - step);
        EXPECT_EQ(seen.state.line, 7) << "at the exchange";
        EXPECT_EQ(seen.state.compared, (std::array<std::int16_t, 2>{r, r}))
            << "the scan of i stopped at the pivot itself";
        EXPECT_EQ(seen.state.variables[0], 1);
        EXPECT_EQ(seen.state.variables[1], r);
        EXPECT_EQ(seen.state.variables[2], r);
        EXPECT_EQ(seen.state.variables[3], r - 1);
        EXPECT_EQ(seen.state.marks[0], r) << "the pivot";
        EXPECT_EQ(seen.state.regions[0], (LessonSpan{1, r}));
        EXPECT_FALSE(seen.finals[static_cast<std::size_t>(r)]);
        EXPECT_TRUE(seen.finals[static_cast<std::size_t>(r + 1)] || r == 50)
            << "the pivot of the partition before stands in its place";
    }
}

TEST(QuickLessons, TheRecursiveSortPartitionsEachTimeTheRangeBeforeItsLastElement) {
    expectPartitions(quickSortRecursive);
}

TEST(QuickLessons, TheIterativeSortPartitionsTheSameRanges) {
    expectPartitions(quickSortIterative);
}

} // namespace
