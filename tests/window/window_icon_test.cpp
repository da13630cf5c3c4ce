#include "platform/window/window_icon.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace {

using windowhelper::iconPixels;
using windowhelper::iconSize;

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
    std::stringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    const std::regex mark(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="#([0-9a-f]{6})"/>)re");
    const windowhelper::IconPixels icon = iconPixels();
    int marks = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), mark); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const int x = std::stoi(m[1]);
        const int y = std::stoi(m[2]);
        const int w = std::stoi(m[3]);
        const int h = std::stoi(m[4]);
        const auto colour = static_cast<std::uint32_t>(std::stoul(m[5], nullptr, 16));
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) {
                EXPECT_TRUE(opaque(pixel(icon, px, py), colour)) << px << "," << py;
            }
        }
        EXPECT_TRUE(opaque(pixel(icon, x + w, y + h), 0x000000)) << "black beside " << x;
        ++marks;
    }
    EXPECT_EQ(marks, 7);
}

} // namespace
