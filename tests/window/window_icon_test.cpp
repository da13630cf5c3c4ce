/*
 * Compares the window icon, which the code delivers as an array of pixels, with fixed sample
 * points and with the program's SVG file. The file is read at run time and its rectangles are
 * checked pixel by pixel, so changing a mark in only one of the two places fails the test.
 */
#include "platform/window/window_icon.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using windowhelper::iconPixels;
using windowhelper::iconSize;

// Pixels lie row by row; x and y must be inside the icon, as nothing here checks them.
std::uint32_t pixel(const windowhelper::IconPixels& icon, int x, int y) {
    return icon[static_cast<std::size_t>(y * iconSize + x)];
}

// Opaque and in that colour (0xRRGGBB).
bool opaque(std::uint32_t argb, std::uint32_t rgb) {
    return argb == (0xFF000000u | rgb);
}

TEST(WindowIconTest, TheRoundedCornersAreClearAndTheSquareBlack) {
    const windowhelper::IconPixels icon = iconPixels();
    ASSERT_EQ(icon.size(), static_cast<std::size_t>(iconSize * iconSize));
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) {
        // Only the alpha byte counts; the colour of a clear pixel is left open.
        EXPECT_EQ(pixel(icon, x, y) >> 24, 0u) << x << "," << y;
    }
    EXPECT_TRUE(opaque(pixel(icon, 32, 0), 0x000000));
    EXPECT_TRUE(opaque(pixel(icon, 60, 30), 0x000000));
    EXPECT_TRUE(opaque(pixel(icon, 8, 30), 0xFFFF55)) << "the vertical axis";
    EXPECT_TRUE(opaque(pixel(icon, 30, 54), 0xFFFF55)) << "the horizontal axis";
}

// Every mark of packaging/tavi.svg (its <rect>s but the background) stands
// in the icon, in its colour.
TEST(WindowIconTest, TheMarksAreThoseOfTheProgramsIconFile) {
    std::ifstream file(TAVI_ICON_SVG);
    ASSERT_TRUE(file) << TAVI_ICON_SVG;
    const windowhelper::IconPixels icon = iconPixels();
    int marks = 0;
    std::string line;
    while (std::getline(file, line)) {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        unsigned colour = 0;
        // A mark must stand on one line with its attributes in this order, or fewer than five
        // values are read and it is skipped.
        if (std::sscanf(line.c_str(),
                        R"( <rect x="%d" y="%d" width="%d" height="%d" fill="#%6x"/>)", &x, &y, &w,
                        &h, &colour) != 5) {
            continue; // the background, and what is not a mark
        }
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                EXPECT_TRUE(opaque(pixel(icon, px, py), colour)) << px << "," << py;
            }
        }
        // The pixel diagonally past the lower right corner, the first outside the mark both ways.
        EXPECT_TRUE(opaque(pixel(icon, x + w, y + h), 0x000000)) << "black beside " << x;
        ++marks;
    }
    // Without this count the test would pass if no line matched the pattern.
    EXPECT_EQ(marks, 7);
}

} // namespace
