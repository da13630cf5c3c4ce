/*
 * Tests drawing on the canvas by counting pixels of one palette number and measuring the box
 * around them. The fixture supplies a film in graphics mode, and each test draws in colours of its
 * own so that shapes can be told apart. Covered are lines, bars, clipping, the palette, and a
 * picture that is not of screen size.
 */
#include "platform/film_fixture.h"
#include "platform/ink_box.h"
#include "platform/picture/canvas.h"
#include "platform/picture/palette.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int white = 15;
constexpr int yellow = 14;
constexpr int lightRed = 12;

using PrimitivesTest = GraphicsTest;

TEST_F(PrimitivesTest, EnteringGraphicsModeGivesABlackScreenAndWhiteDrawing) {
    film.putPixel(5, 5, yellow);
    film.leaveGraphicsMode();
    film.enterGraphicsMode();
    EXPECT_TRUE(film.inGraphicsMode());
    // Counting colour 0 over the whole screen proves that the yellow pixel is gone as well.
    EXPECT_EQ(inkBox(film.frameBuffer(), 0).count, gfx::screenWidth * gfx::screenHeight);
    EXPECT_EQ(film.colour(), white);
}

struct LineCase {
    int x1, y1, x2, y2;
};

class LineTest : public GraphicsTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, DrawsBothEndsAndOneConnectedPixelPerStep) {
    const LineCase& c = GetParam();
    film.setColour(yellow);
    film.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(film.pixel(c.x1, c.y1), yellow);
    EXPECT_EQ(film.pixel(c.x2, c.y2), yellow);
    const InkBox box = inkBox(film.frameBuffer(), yellow);
    EXPECT_EQ(box.left, std::min(c.x1, c.x2));
    EXPECT_EQ(box.right, std::max(c.x1, c.x2));
    EXPECT_EQ(box.top, std::min(c.y1, c.y2));
    EXPECT_EQ(box.bottom, std::max(c.y1, c.y2));
    // The longer side sets the number of steps: from (10,1) to (2,8) there are 8 steps and 9
    // pixels. Equal ends give 0 steps and one pixel.
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(box.count, steps + 1);
    // every pixel but the ends touches two others: no gaps, no clumps
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            if (film.pixel(x, y) != yellow || (x == c.x1 && y == c.y1) ||
                (x == c.x2 && y == c.y2)) {
                continue;
            }
            // The 3 by 3 square around an inner pixel holds the pixel itself and its two
            // neighbours. Fewer would mean a gap, more a clump.
            EXPECT_EQ(inkBox(film.frameBuffer(), yellow, x - 1, y - 1, x + 1, y + 1).count, 3)
                << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, LineTest,
                         testing::Values(LineCase{10, 1, 10, 470}, LineCase{10, 470, 635, 470},
                                         LineCase{10, 1, 2, 8}, LineCase{10, 1, 18, 8},
                                         LineCase{635, 470, 627, 478}, LineCase{627, 462, 635, 470},
                                         LineCase{3, 100, 40, 90}, LineCase{50, 50, 50, 50},
                                         LineCase{0, 0, 639, 479}, LineCase{300, 20, 290, 400}));

// Halfway along, y is 1 + 7 * 4 / 8 = 4.5, a tie that rounding by direction would settle
// differently each way. If the second line covers the first, no yellow remains.
TEST_F(PrimitivesTest, LineTheSameForwardAndBackward) {
    film.setColour(yellow);
    film.line(10, 1, 2, 8);
    film.setColour(lightRed);
    film.line(2, 8, 10, 1);
    EXPECT_TRUE(inkBox(film.frameBuffer(), yellow).empty());
}

TEST_F(PrimitivesTest, BarFillsBothCornersInTheFillColourWithoutOutline) {
    film.setColour(yellow);
    film.setFillStyle(gfx::FillPattern::solid, lightRed);
    // Both corners belong to the bar: 22 to 27 and 20 to 25 make 6 * 6 = 36 pixels.
    film.bar(22, 20, 27, 25);
    const InkBox box = inkBox(film.frameBuffer(), lightRed);
    EXPECT_EQ(box.left, 22);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 27);
    EXPECT_EQ(box.bottom, 25);
    EXPECT_EQ(box.count, 36);
    EXPECT_TRUE(inkBox(film.frameBuffer(), yellow).empty());
    EXPECT_EQ(film.colour(), yellow);
}

TEST_F(PrimitivesTest, BarCornersMayComeInAnyOrder) {
    film.setFillStyle(gfx::FillPattern::solid, lightRed);
    film.bar(27, 25, 22, 20);
    EXPECT_EQ(inkBox(film.frameBuffer(), lightRed).count, 36);
    EXPECT_EQ(film.pixel(22, 20), lightRed);
}

TEST_F(PrimitivesTest, EmptyFillErasesToBlack) {
    film.setFillStyle(gfx::FillPattern::solid, lightRed);
    film.bar(0, 0, 9, 9);
    // The empty pattern paints black in spite of the colour given, taking 36 pixels out of the
    // 100.
    film.setFillStyle(gfx::FillPattern::empty, lightRed);
    film.bar(2, 2, 7, 7);
    EXPECT_EQ(inkBox(film.frameBuffer(), lightRed).count, 100 - 36);
}

TEST_F(PrimitivesTest, DrawingOutsideTheScreenIsClipped) {
    film.setFillStyle(gfx::FillPattern::solid, lightRed);
    film.bar(636, 476, 645, 490);
    // In a buffer stored row by row, x = -1 would land at the end of the row above and x = 640 at
    // the start of the next. The count of 4 yellow pixels, from the line's x 0 to 3, rules out
    // both.
    film.putPixel(-1, 5, yellow);
    film.putPixel(640, 5, yellow);
    film.setColour(yellow);
    film.line(-5, 479, 3, 479);
    EXPECT_EQ(inkBox(film.frameBuffer(), lightRed).count, 4 * 4);
    EXPECT_EQ(inkBox(film.frameBuffer(), yellow).count, 4);
    EXPECT_EQ(film.pixel(-1, 5), 0);
}

TEST_F(PrimitivesTest, PixelsKeepTheirPaletteNumber) {
    for (int colour = 0; colour < gfx::paletteSize; ++colour) {
        film.putPixel(colour, 0, colour);
    }
    for (int colour = 0; colour < gfx::paletteSize; ++colour) {
        EXPECT_EQ(film.pixel(colour, 0), colour);
    }
    film.clearScreen();
    EXPECT_EQ(film.pixel(14, 0), 0);
}

TEST(PaletteTest, StandardSixteenColours) {
    // Colour bits add 0xAA and the bright bit adds 0x55 to each part. Colour 6 is the exception,
    // with its green at 0x55, which makes it brown instead of dark yellow.
    const struct {
        int index;
        gfx::Rgb rgb;
    } cases[] = {{0, {0x00, 0x00, 0x00}},  {1, {0x00, 0x00, 0xAA}},  {6, {0xAA, 0x55, 0x00}},
                 {7, {0xAA, 0xAA, 0xAA}},  {8, {0x55, 0x55, 0x55}},  {10, {0x55, 0xFF, 0x55}},
                 {12, {0xFF, 0x55, 0x55}}, {14, {0xFF, 0xFF, 0x55}}, {15, {0xFF, 0xFF, 0xFF}}};
    for (const auto& c : cases) {
        EXPECT_EQ(gfx::paletteColour(c.index), c.rgb) << c.index;
    }
}

TEST(PictureSizeTest, APictureOfAnotherSizeClipsAtItsOwnEdgesAndKeepsItsOwnTiles) {
    gfx::FrameBuffer picture(1000, 30);
    EXPECT_EQ(picture.width(), 1000);
    // Tiles are 16 pixels wide: 1000 / 16 = 62.5 rounds up to 63, and 30 / 16 to 2. The corner
    // pixel (999,29) therefore lies in tile (62,1).
    EXPECT_EQ(picture.tilesWide(), 63) << "a tile cut off by the edge counts";
    EXPECT_EQ(picture.tilesHigh(), 2);
    gfx::Canvas canvas(picture);
    canvas.setColour(yellow);
    canvas.line(990, 0, 1010, 0);
    canvas.setFillStyle(gfx::FillPattern::solid, lightRed);
    canvas.bar(0, 25, 5, 40);
    EXPECT_EQ(inkBox(picture, yellow, 0, 0, 999, 29).count, 10);
    EXPECT_EQ(inkBox(picture, lightRed, 0, 0, 999, 29).count, 6 * 5);
    // Read after the drawing above, so a rise can come from the single pixel set next.
    const std::uint64_t before = picture.tileChange(62, 1);
    picture.set(999, 29, 9);
    EXPECT_GT(picture.tileChange(62, 1), before);
    EXPECT_EQ(picture.at(1000, 0), 0);
    // 4096 * 4096 pixels are over the limit, and the buffer falls back to one pixel instead of
    // failing.
    const gfx::FrameBuffer tooLarge(1 << 12, 1 << 12);
    EXPECT_EQ(tooLarge.width() * tooLarge.height(), 1) << "beyond the largest: 1x1";
}

} // namespace
