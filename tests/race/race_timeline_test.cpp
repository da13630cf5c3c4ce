/*
 * Runs RaceTimeline on steps made by hand, so that every position and place can be worked out on
 * paper. A position is an index into a pane's steps, and 0 is the state before any work. By
 * counts, a tick gives each pane the same amount of work; by film, the same stretch of film time.
 */
#include "race/race_timeline.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Steps of the given work each (comparisons alone), 10 ms of film time apart.
std::vector<RaceStep> stepsOfWork(std::vector<std::int32_t> works) {
    // The works are running totals, not the work of single steps. The empty step comes first, so
    // the first given work has index 1, mark 1 and the time 10 ms.
    std::vector<RaceStep> steps{RaceStep{}};
    std::int64_t time = 0;
    for (const std::int32_t work : works) {
        time += 10000;
        steps.push_back({steps.size(), work, 0, time});
    }
    return steps;
}

RaceTimeline raceOf(const std::vector<std::vector<RaceStep>>& panes, RacePace pace) {
    // The spans refer to the caller's vectors, which must outlive the race.
    std::vector<std::span<const RaceStep>> spans;
    for (const auto& steps : panes) {
        spans.emplace_back(steps);
    }
    return RaceTimeline(spans, pace);
}

std::vector<int> finalPlaces(RaceTimeline& race) {
    // Places are read at the last tick, when every pane has finished; before that a pane may still
    // have place 0.
    while (race.advance()) {
    }
    std::vector<int> places;
    for (std::size_t pane = 0; pane < race.paneCount(); ++pane) {
        places.push_back(race.placeAt(pane, race.tickCount() - 1));
    }
    return places;
}

TEST(RaceTimeline, ByCountsEveryPaneDoesTheSameWorkATickAndFinishesInTheOrderOfItsWork) {
    const std::vector<std::vector<RaceStep>> panes{
        stepsOfWork({3, 6, 9, 4000}), // the most work: 1000 ticks of 4
        stepsOfWork({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
        stepsOfWork({500, 1000, 1500}),
    };
    RaceTimeline race = raceOf(panes, RacePace::counts);
    EXPECT_EQ(race.workPerTick(), 4);
    EXPECT_EQ(race.live().positions, (std::vector<std::uint32_t>{0, 0, 0}))
        << "the data as they were";
    ASSERT_TRUE(race.advance());
    // Pane 0 stops at 3 because its next total is 6, pane 1 reaches exactly 4, and pane 2 cannot
    // begin, as its first step needs 500.
    EXPECT_EQ(race.live().positions, (std::vector<std::uint32_t>{1, 4, 0}))
        << "each within its budget of 4";
    ASSERT_TRUE(race.advance());
    EXPECT_EQ(race.live().positions, (std::vector<std::uint32_t>{2, 8, 0}));
    EXPECT_EQ(finalPlaces(race), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(race.tickCount(), 1001u) << "tick 0 and the 1000 of the longest";
    EXPECT_EQ(race.placeAt(1, 2), 0) << "not finished at tick 2";
    EXPECT_EQ(race.placeAt(1, 3), 1) << "finished in tick 3 (10 of 12)";
    EXPECT_FALSE(race.advance());
}

TEST(RaceTimeline, PanesFinishingInOneTickArePlacedByTheirWorkAndEqualOnesShare) {
    const std::vector<std::vector<RaceStep>> panes{stepsOfWork({7}), stepsOfWork({5}),
                                                   stepsOfWork({7}), stepsOfWork({2000})};
    RaceTimeline race = raceOf(panes, RacePace::counts); // 2 a tick
    // At 2 a tick, 5 is done in tick 3 and both 7s in tick 4. They share place 2, and the next
    // pane gets 4, not 3.
    EXPECT_EQ(finalPlaces(race), (std::vector<int>{2, 1, 2, 4}));
}

TEST(RaceTimeline, ByTheFilmsEachPaneMovesOnByATicksFilmTime) {
    const std::vector<std::vector<RaceStep>> panes{stepsOfWork({1, 1, 1, 1, 1}),
                                                   stepsOfWork({100, 200})};
    RaceTimeline race = raceOf(panes, RacePace::film);
    ASSERT_TRUE(race.advance()); // 16 ms: the steps at 10 ms
    EXPECT_EQ(race.live().positions, (std::vector<std::uint32_t>{1, 1}));
    ASSERT_TRUE(race.advance()); // 32 ms: 20 and 30
    EXPECT_EQ(race.live().positions, (std::vector<std::uint32_t>{3, 2}));
    EXPECT_EQ(race.placeAt(1, 2), 1) << "the shorter film first, whatever its work";
    // The first pane's film ends at 50 ms, which is reached in the fourth tick, at 64 ms.
    EXPECT_EQ(finalPlaces(race), (std::vector<int>{2, 1}));
    EXPECT_EQ(race.live().pace, RacePace::film);
}

TEST(RaceTimeline, AChangeOfPaceGoesOnFromWhereEveryPaneStands) {
    const std::vector<std::vector<RaceStep>> panes{stepsOfWork({1000, 1001, 1002, 1003, 4000}),
                                                   stepsOfWork({1, 2, 3})};
    RaceTimeline race = raceOf(panes, RacePace::film);
    ASSERT_TRUE(race.advance());
    EXPECT_EQ(race.live().positions, (std::vector<std::uint32_t>{1, 1}));
    // The budget must start from the work already done. Counted from the start of the race, tick 2
    // would allow only 8, and the first pane, already at 1000, would stand still.
    race.setPace(RacePace::counts); // 4 a tick
    ASSERT_TRUE(race.advance());
    EXPECT_EQ(race.live().positions, (std::vector<std::uint32_t>{4, 3}))
        << "4 more than the work reached: 1000 -> 1004, 1 -> 5";
    EXPECT_EQ(race.live().pace, RacePace::counts);
    // A tick keeps the pace it was run at; the change applies only to those after it.
    EXPECT_EQ(race.tick(1).pace, RacePace::film);
}

} // namespace
