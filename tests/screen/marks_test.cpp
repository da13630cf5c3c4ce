/*
 * Checks where marks appear, how big they are and when they vanish, by boxing and counting the
 * pixels of one colour in the film's frame buffer. Counts of 50, 100, 300 and 600 have fixed
 * column steps, other counts from 2 to 600 are spread over the axis, and counts outside that range
 * are recorded as events but draw nothing. The tests that draw load the elements first, then open
 * the screen, then plot, since the layout follows the element count and a mark's row is its
 * element's value.
 */
#include "platform/ink_box.h"
#include "screen/mark_layout.h"
#include "screen/screen_fixture.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The box includes its right and bottom edges. With 50 elements the step is 12, so element 1
// starts at column 22, and its six-pixel square with value 20 covers columns 22 to 27 and rows 20
// to 25. With 300 elements the step is 2 and the mark is the single pixel at column 12.
struct MarkCase {
    int count;
    int index;
    std::int16_t value;
    InkBox expected; // left, top, right, bottom
};

class MarkTest : public ScreenTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(MarkTest, DrawsASolidMarkAtItsColumnAndRowAndErasesItToBlack) {
    const MarkCase& c = GetParam();
    loadSpread(c.count);
    // Set after loadSpread, which would overwrite it.
    elements[static_cast<std::size_t>(c.index)] = c.value;
    openSortScreen();
    drawPoint(static_cast<std::int16_t>(c.index), lightRed);

    // No other mark has been drawn, so the box around all light red pixels is the box of this one.
    const InkBox box = inkBox(sortFilm().frameBuffer(), lightRed);
    EXPECT_EQ(box.left, c.expected.left);
    EXPECT_EQ(box.top, c.expected.top);
    EXPECT_EQ(box.right, c.expected.right);
    EXPECT_EQ(box.bottom, c.expected.bottom);
    // As many coloured pixels as the box has room for: the mark has no holes.
    EXPECT_EQ(box.count, box.width() * box.height());

    erasePoint(static_cast<std::int16_t>(c.index));
    EXPECT_TRUE(inkBox(sortFilm().frameBuffer(), lightRed).empty());
    // Looks only inside the box measured before erasing, where each pixel must be black again.
    EXPECT_EQ(
        inkBox(sortFilm().frameBuffer(), black, box.left, box.top, box.right, box.bottom).count,
        box.count);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MarkTest,
    testing::Values(
        MarkCase{50, 1, 20, {22, 20, 27, 25}}, MarkCase{50, 50, 459, {610, 459, 615, 464}},
        MarkCase{100, 1, 20, {16, 20, 21, 25}}, MarkCase{100, 100, 459, {610, 459, 615, 464}},
        MarkCase{300, 1, 20, {12, 20, 12, 20}}, MarkCase{300, 300, 459, {610, 459, 610, 459}},
        MarkCase{600, 1, 20, {11, 20, 11, 20}}, MarkCase{600, 600, 459, {610, 459, 610, 459}},
        // the sentinel's mark lands on the foot of the vertical axis
        MarkCase{600, 0, 461, {10, 461, 10, 461}}, MarkCase{300, 0, 461, {10, 461, 10, 461}},
        MarkCase{100, 0, 461, {10, 461, 15, 466}}, MarkCase{50, 0, 461, {10, 461, 15, 466}}));

class PlotAllTest : public ScreenTest, public testing::WithParamInterface<int> {};

TEST_P(PlotAllTest, DrawsEveryElementLightRedWithoutWaiting) {
    const int count = GetParam();
    // Integer division gives the steps 12, 6, 2 and 1 for the four counts, for example 6000 / 300
    // / 10 = 2.
    const int step = 6000 / count / 10;
    const int area = count <= 100 ? 36 : 1;
    loadSpread(count);
    openSortScreen();
    plotAllElements();
    for (int i = 1; i <= count; ++i) {
        ASSERT_EQ(sortFilm().pixel(step * i + 10, spreadValue(i)), lightRed) << "element " << i;
    }
    // The total comes out only if no two marks cover each other. With 100 elements the squares are
    // 6 wide and 6 apart, so they just touch.
    EXPECT_EQ(inkBox(sortFilm().frameBuffer(), lightRed).count, count * area);
    EXPECT_EQ(film.clock.clock.nowMicros(), 0);
    EXPECT_EQ(film.recorder.events,
              (std::vector<FilmEvent>{filmEvent(FilmEvent::open), filmEvent(FilmEvent::plotAll)}));
}

INSTANTIATE_TEST_SUITE_P(Counts, PlotAllTest, testing::Values(50, 100, 300, 600));

// Any other count from 2 to 600 is spread over the whole axis: element i at
// column 10 + i * 600 / N, the last at 610, squares up to 100 elements.
struct SpreadCase {
    int count;
    // May be just the beginning of the list; only the columns given are compared. Fractions are
    // cut off: with 7 elements the first mark is at 10 + 600 / 7 = 95 and the fourth at 10 + 2400
    // / 7 = 352.
    std::vector<int> firstColumns; // of elements 1, 2, ...
    bool squares;
    unsigned swapWaitMs;
};

class SpreadCountTest : public ScreenTest, public testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadCountTest, MarksSpreadOverTheWholeAxisInTheirOrder) {
    const SpreadCase& c = GetParam();
    const std::optional<MarkLayout> layout = markLayoutFor(c.count);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->shape == MarkLayout::square, c.squares);
    EXPECT_EQ(layout->swapWaitMs, c.swapWaitMs);
    for (std::size_t k = 0; k < c.firstColumns.size(); ++k) {
        EXPECT_EQ(layout->column(static_cast<int>(k) + 1), c.firstColumns[k]) << k + 1;
    }
    EXPECT_EQ(layout->column(0), 10) << "the sentinel on the foot of the axis";
    EXPECT_EQ(layout->column(c.count), 610);
    // Squares closer than their own width would overlap and spoil the pixel count below. The loop
    // starts with the gap between the sentinel and element 1.
    const int least = c.squares ? squareSize : 1;
    for (int i = 1; i <= c.count; ++i) {
        EXPECT_GE(layout->column(i) - layout->column(i - 1), least) << "marks apart at " << i;
    }
    loadSpread(c.count);
    openSortScreen();
    plotAllElements();
    const int area = c.squares ? squareSize * squareSize : 1;
    EXPECT_EQ(inkBox(sortFilm().frameBuffer(), lightRed).count, c.count * area);
    EXPECT_EQ(sortFilm().pixel(610, spreadValue(c.count)), lightRed);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SpreadCountTest,
    testing::Values(SpreadCase{2, {310, 610}, true, 10},
                    SpreadCase{7, {95, 181, 267, 352, 438, 524, 610}, true, 10},
                    SpreadCase{8, {85, 160, 235, 310}, true, 10},
                    SpreadCase{51, {21, 33, 45}, true, 5}, SpreadCase{99, {16, 22, 28}, true, 5},
                    SpreadCase{101, {15, 21, 27}, false, 0},
                    SpreadCase{599, {11, 12, 13}, false, 0}));

// These counts divide 600 evenly, so the columns are exact multiples of the step, from 10 for the
// sentinel to 610 for the last element.
TEST(MarkLayoutTest, TheFourCountsKeepTheirColumnsAndWaits) {
    const struct {
        int count;
        int step;
        MarkLayout::Shape shape;
        unsigned swapWaitMs;
    } cases[] = {{50, 12, MarkLayout::square, 10},
                 {100, 6, MarkLayout::square, 5},
                 {300, 2, MarkLayout::pixel, 0},
                 {600, 1, MarkLayout::pixel, 0}};
    for (const auto& c : cases) {
        const std::optional<MarkLayout> layout = markLayoutFor(c.count);
        ASSERT_TRUE(layout) << c.count;
        EXPECT_EQ(layout->shape, c.shape);
        EXPECT_EQ(layout->swapWaitMs, c.swapWaitMs);
        for (int i = 0; i <= c.count; ++i) {
            // Fatal, so a wrong layout gives one message instead of one for each element.
            ASSERT_EQ(layout->column(i), c.step * i + 10) << c.count << ", " << i;
        }
    }
}

class UnfilmedCountTest : public ScreenTest, public testing::WithParamInterface<int> {};

TEST_P(UnfilmedCountTest, OperationsAreReportedButDrawNothingAndNeverWait) {
    loadSpread(GetParam());
    openSortScreen();
    // A picture of its own from before the operations, to compare with the film's buffer after
    // them.
    const gfx::FrameBuffer before = sortFilm().frameBuffer();
    plotAllElements();
    drawPoint(3, lightGreen);
    erasePoint(3);
    showSwap(1, 2);
    EXPECT_EQ(sortFilm().frameBuffer().pixels(), before.pixels());
    EXPECT_EQ(film.clock.clock.nowMicros(), 0);
    EXPECT_EQ(
        film.recorder.events,
        (std::vector<FilmEvent>{filmEvent(FilmEvent::open), filmEvent(FilmEvent::plotAll),
                                filmEvent(FilmEvent::draw, 3, lightGreen),
                                filmEvent(FilmEvent::erase, 3), filmEvent(FilmEvent::swap, 1, 2)}));
}

// 1 and 601 lie just outside the range that is drawn. With 0 and 1 elements index 3 is past the
// count, and its events are still expected.
INSTANTIATE_TEST_SUITE_P(Counts, UnfilmedCountTest, testing::Values(1250, 2500, 5000, 0, 1, 601));

} // namespace
