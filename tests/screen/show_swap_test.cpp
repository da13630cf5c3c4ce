/*
 * Checks what showSwap draws, how long it waits and what it reports. The elements are exchanged
 * first; showSwap then removes the two old marks and draws the first index light red and the
 * second light green. The green mark stays until its element is drawn again. The wait depends on
 * the element count and is recorded as a delay event after the swap, with the time read from the
 * film's clock.
 */
#include "platform/ink_box.h"
#include "screen/screen_fixture.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// The colour at the corner of element i's mark at row y.
int markColour(int count, int i, int y) {
    // Fits the four counts used here: with 50 elements the step is 12, so element 3 is at column
    // 46. Unevenly spread counts differ; for 51 this gives 32 for element 2, whose mark starts at
    // 33.
    return sortFilm().pixel(6000 / count / 10 * i + 10, y);
}

struct SwapCase {
    int count;
    int waitMs;
};

class ShowSwapTest : public ScreenTest, public testing::WithParamInterface<SwapCase> {};

TEST_P(ShowSwapTest, SecondIndexFlashesGreenFirstRedOldMarksErased) {
    const int count = GetParam().count;
    loadSpread(count);
    // Rows 100 and 300 are far enough apart that an old and a new mark in one column cannot
    // overlap.
    elements[3] = 100;
    elements[7] = 300;
    openSortScreen();
    plotAllElements();
    // Must come before showSwap, which takes the new values from the elements. The old mark of
    // element 3 is then at row 100, the value element 7 now holds.
    std::swap(elements[3], elements[7]);
    showSwap(3, 7);
    EXPECT_EQ(markColour(count, 3, 300), lightRed);
    EXPECT_EQ(markColour(count, 7, 100), lightGreen);
    EXPECT_EQ(markColour(count, 3, 100), black);
    EXPECT_EQ(markColour(count, 7, 300), black);
    EXPECT_EQ(inkBox(sortFilm().frameBuffer(), lightGreen).count, count <= 100 ? 36 : 1);
}

TEST_P(ShowSwapTest, SwapWithItselfEndsLightRed) {
    const int count = GetParam().count;
    loadSpread(count);
    openSortScreen();
    plotAllElements();
    showSwap(5, 5);
    EXPECT_EQ(markColour(count, 5, spreadValue(5)), lightRed);
    EXPECT_TRUE(inkBox(sortFilm().frameBuffer(), lightGreen).empty());
}

TEST_P(ShowSwapTest, WaitsByElementCountAndReportsTheWaitAfterTheSwap) {
    const SwapCase& c = GetParam();
    loadSpread(c.count);
    openSortScreen();
    // Drops the event of opening, so that only the swaps and their waits are compared.
    film.recorder.events.clear();
    showSwap(1, 2);
    showSwap(2, 1);
    std::vector<FilmEvent> expected{filmEvent(FilmEvent::swap, 1, 2)};
    if (c.waitMs > 0) {
        expected.push_back(filmEvent(FilmEvent::delay, c.waitMs));
    }
    expected.push_back(filmEvent(FilmEvent::swap, 2, 1));
    if (c.waitMs > 0) {
        expected.push_back(filmEvent(FilmEvent::delay, c.waitMs));
    }
    EXPECT_EQ(film.recorder.events, expected);
    EXPECT_EQ(film.clock.clock.nowMicros(), 2 * c.waitMs * 1000);
}

INSTANTIATE_TEST_SUITE_P(Counts, ShowSwapTest,
                         testing::Values(SwapCase{50, 10}, SwapCase{100, 5}, SwapCase{300, 0},
                                         SwapCase{600, 0}));

TEST_F(ScreenTest, GreenMarkStaysUntilItsElementIsDrawnAgain) {
    loadSpread(50);
    openSortScreen();
    plotAllElements();
    // The elements themselves are not exchanged, so each mark stays at the row of its own
    // spreadValue.
    showSwap(4, 9);
    showSwap(10, 11);
    EXPECT_EQ(markColour(50, 9, spreadValue(9)), lightGreen);
    drawPoint(9, lightRed);
    EXPECT_EQ(markColour(50, 9, spreadValue(9)), lightRed);
    EXPECT_EQ(markColour(50, 11, spreadValue(11)), lightGreen);
}

TEST_F(ScreenTest, FilmDelayIsReportedAndWaits) {
    // A delay of zero is still recorded, though it adds no time.
    filmDelay(0);
    filmDelay(42);
    EXPECT_EQ(film.recorder.events, (std::vector<FilmEvent>{filmEvent(FilmEvent::delay, 0),
                                                            filmEvent(FilmEvent::delay, 42)}));
    EXPECT_EQ(film.clock.clock.nowMicros(), 42000);
}

} // namespace
