// What holds for every sort of the catalogue: it sorts every kind of data the
// program makes, its film opens with its title and closes after a second, and
// without graphics it shows nothing and never waits.

#include "data/elements.h"
#include "data/test_data.h"
#include "sort_run_checks.h"
#include "sorts/heap_sorts.h"
#include "sorts/sort_catalogue.h"
#include "support/headless_film.h"
#include "support/shown_algorithms.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::vector<std::int16_t> fiveValues = {25, 40, 30, 20, 35};

// a[0] after a sort: the bottom-up heap sort leaves the value that stopped its climbs.
std::int16_t sentinelAfter(const SortEntry& entry) {
    return entry.procedure == heapSortBottomUp ? 19 : sentinelValue;
}

// --- every kind of data at every element count -------------------------------

using Run = std::tuple<int, std::int16_t, int>; // catalogue index, degree, element count

class SortRun : public ::testing::TestWithParam<Run> {
  protected:
    ScopedFakeClock fake; // the random kinds of data are seeded from the time of day
};

TEST_P(SortRun, SortsAPermutationIntoNonIncreasingOrder) {
    const auto& [index, degree, count] = GetParam();
    const SortEntry& entry = sortCatalogue[index];
    setGraphicsOn(false);
    loadDegree(count, degree);
    const std::vector<std::int16_t> input = currentData();

    const SortCounts counts = runSort(entry.procedure);

    EXPECT_EQ(currentData(), sortedDown(input));
    EXPECT_EQ(elements[0], sentinelAfter(entry));
    EXPECT_GE(counts.comparisons, 0);
    EXPECT_GE(counts.operations, 0);
    EXPECT_GT(counts.comparisons + counts.operations, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySortAndData, SortRun,
                         ::testing::Combine(::testing::Range(0, algorithmCount),
                                            ::testing::ValuesIn(allDegrees),
                                            ::testing::ValuesIn(programCounts)),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return letterName(sortCatalogue[std::get<0>(info.param)]) + "_degree" +
                                    std::to_string(std::get<1>(info.param)) + "_" +
                                    std::to_string(std::get<2>(info.param));
                         });

// --- one sort at a time --------------------------------------------------------

class EachSort : public ::testing::TestWithParam<int> {
  protected:
    const SortEntry& entry = sortCatalogue[GetParam()];
};

TEST_P(EachSort, FilmOpensWithItsTitleAndClosesAfterASecond) {
    ASSERT_LT(static_cast<std::size_t>(GetParam()), shownAlgorithms.size())
        << "support/shown_algorithms.h lacks the texts of " << entry.name;
    const char* title = shownAlgorithms[static_cast<std::size_t>(GetParam())].filmTitle;
    EXPECT_STREQ(entry.filmTitle, title);
    HeadlessFilm film;
    loadValues(fiveValues);
    runSort(entry.procedure);
    expectSortFrame(film.recorder.events, title);
    EXPECT_EQ(currentData(), sortedDown(fiveValues));
}

// On five elements and on 50, a count that is filmed, so that only the display
// flag keeps the film off.
TEST_P(EachSort, NothingIsShownWithoutGraphics) {
    HeadlessFilm film(false);
    for (const bool fifty : {false, true}) {
        SCOPED_TRACE(fifty ? "50 unsorted elements" : "five elements");
        if (fifty) {
            loadDegree(50, unsortedDegree);
        } else {
            loadValues(fiveValues);
        }
        runSort(entry.procedure);
        EXPECT_TRUE(film.recorder.events.empty());
        EXPECT_TRUE(film.clock.clock.delays.empty());
        EXPECT_TRUE(film.clock.clock.sleeps.empty());
        EXPECT_FALSE(film.film.inGraphicsMode());
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EachSort, ::testing::Range(0, algorithmCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return letterName(sortCatalogue[info.param]);
                         });

} // namespace
