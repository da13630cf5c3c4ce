/*
 * Checks the empty diagram that openSortScreen leaves before any element is plotted: yellow axes
 * with arrow heads, a label at each axis, the colour and text style left set, and no marks from an
 * earlier film. Single pixels are probed for the lines and boxes of yellow ink for the labels.
 */
#include "platform/ink_box.h"
#include "screen/screen_fixture.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"

#include <gtest/gtest.h>

namespace {

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, AxesAndArrowHeadsAreYellowLinesWithBothEndsDrawn) {
    loadSpread(50);
    openSortScreen();
    // The vertical axis runs from row 1 to 470 at column 10, the horizontal one along row 470 to
    // column 635. The arrow heads reach 8 pixels back and 8 to either side.
    const struct {
        int x, y;
    } yellowPoints[] = {{10, 1},    {10, 235},  {10, 470},  {2, 8},     {18, 8},   {320, 470},
                        {635, 470}, {627, 478}, {627, 462}, {631, 474}, {631, 466}};
    for (const auto& p : yellowPoints) {
        EXPECT_EQ(sortFilm().pixel(p.x, p.y), yellow) << p.x << "," << p.y;
    }
    // Neighbours of the lines and of their ends: they stay black only if each line is one pixel
    // thick and stops where it should.
    const struct {
        int x, y;
    } blackPoints[] = {{10, 0}, {11, 100}, {9, 100}, {10, 471}, {636, 470}, {320, 469}, {1, 8}};
    for (const auto& p : blackPoints) {
        EXPECT_EQ(sortFilm().pixel(p.x, p.y), black) << p.x << "," << p.y;
    }
    EXPECT_TRUE(inkBox(sortFilm().frameBuffer(), lightRed).empty());
    EXPECT_EQ(film.recorder.events, (std::vector<FilmEvent>{filmEvent(FilmEvent::open)}));
}

TEST_F(LayoutTest, LabelsStandAtTheirTopLeftCorners) {
    loadSpread(50);
    openSortScreen();
    // Column 19 is the first to the right of the arrow head, which ends at 18.
    const InkBox betrag = inkBox(sortFilm().frameBuffer(), yellow, 19, 0, 200,
                                 40); // right of the vertical axis' arrow
    EXPECT_FALSE(betrag.empty());
    EXPECT_GE(betrag.left, 19);
    EXPECT_LE(betrag.left, 20);
    EXPECT_GE(betrag.top, 6);
    EXPECT_LE(betrag.top, 9);
    EXPECT_LE(betrag.right, 80);

    // Rows from 471 and columns up to 626 keep out the axis and its arrow head.
    const InkBox belowAxis =
        inkBox(sortFilm().frameBuffer(), yellow, 560, 471, 626, 479); // "Position" under the axis
    EXPECT_FALSE(belowAxis.empty());
    EXPECT_GE(belowAxis.left, 580);
    EXPECT_TRUE(inkBox(sortFilm().frameBuffer(), yellow, 560, 440, 626, 469).empty());
}

TEST_F(LayoutTest, OpeningLeavesYellowAndTheLabelStyle) {
    loadSpread(50);
    openSortScreen();
    EXPECT_EQ(sortFilm().colour(), yellow);
    const int labelWidth = sortFilm().textWidth("Betrag");
    // Setting the style again must not change the measured width, so it matches the one left by
    // opening.
    sortFilm().setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, 4);
    EXPECT_EQ(sortFilm().textWidth("Betrag"), labelWidth);
}

TEST_F(LayoutTest, OpeningClearsWhatTheLastFilmLeft) {
    loadSpread(50);
    openSortScreen();
    plotAllElements();
    sortFilm().leaveGraphicsMode();
    openSortScreen();
    EXPECT_TRUE(inkBox(sortFilm().frameBuffer(), lightRed).empty());
}

} // namespace
