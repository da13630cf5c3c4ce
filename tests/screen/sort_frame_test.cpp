/*
 * Checks the frame around a sort's film. Beginning it zeroes both counters, then opens the screen,
 * plots the elements and writes the title, in that order of events; ending it waits one second and
 * leaves graphics mode. With graphics off only the counters change: no event is recorded and no
 * time passes.
 */
#include "platform/ink_box.h"
#include "screen/screen_fixture.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"

#include <gtest/gtest.h>

namespace {

using SortFrameTest = ScreenTest;

constexpr const char* title = "Sortiere mit Bubble Sort...";

TEST_F(SortFrameTest, OpeningZeroesTheCountersDrawsAllMarksAndTheTitle) {
    loadSpread(50);
    // Start values other than zero, so that the resetting can be seen.
    std::int32_t comparisons = 17;
    std::int32_t operations = 4;
    beginSortFrame(comparisons, operations, title);
    EXPECT_EQ(comparisons, 0);
    EXPECT_EQ(operations, 0);
    EXPECT_TRUE(sortFilm().inGraphicsMode());
    EXPECT_EQ(inkBox(sortFilm().frameBuffer(), lightRed).count, 50 * 36);
    EXPECT_EQ(film.recorder.events,
              (std::vector<FilmEvent>{filmEvent(FilmEvent::open), filmEvent(FilmEvent::plotAll),
                                      filmEvent(FilmEvent::title, 0, 0, title)}));

    // Starting at column 100 leaves out the yellow axis and its label, and row 19 is the last
    // above the highest mark. The bounds allow the letters a few pixels of play.
    const InkBox titleInk = inkBox(sortFilm().frameBuffer(), yellow, 100, 0, 639, 19);
    EXPECT_GE(titleInk.left, 200);
    EXPECT_LE(titleInk.left, 203);
    EXPECT_GE(titleInk.top, 1);
    EXPECT_LE(titleInk.top, 3);
    EXPECT_GT(titleInk.width(), 150);
}

TEST_F(SortFrameTest, ClosingWaitsASecondThenLeavesGraphicsMode) {
    loadSpread(50);
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    beginSortFrame(comparisons, operations, title);
    film.recorder.events.clear();
    endSortFrame();
    EXPECT_EQ(film.recorder.events, (std::vector<FilmEvent>{filmEvent(FilmEvent::delay, 1000),
                                                            filmEvent(FilmEvent::close)}));
    EXPECT_EQ(film.clock.clock.nowMicros(), 1'000'000);
    EXPECT_FALSE(sortFilm().inGraphicsMode());
}

TEST(SortFrameWithoutGraphicsTest, OnlyZeroesTheCounters) {
    // A film of its own with graphics off, in place of the fixture's.
    HeadlessFilm film(false);
    std::int32_t comparisons = 3;
    std::int32_t operations = 9;
    beginSortFrame(comparisons, operations, title);
    endSortFrame();
    EXPECT_EQ(comparisons, 0);
    EXPECT_EQ(operations, 0);
    EXPECT_FALSE(sortFilm().inGraphicsMode());
    EXPECT_TRUE(film.recorder.events.empty());
    EXPECT_EQ(film.clock.clock.nowMicros(), 0);
}

} // namespace
