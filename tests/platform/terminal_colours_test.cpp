/*
 * Checks the arithmetic that turns the film's sixteen colours into curses colours, colour pairs
 * and cell attributes, without starting a curses screen. The terminal's abilities select a mode,
 * and the mode decides which pair numbering cursesLook uses: a pair for each of 256 combinations,
 * 64 pairs with bold for bright foregrounds, or pair 0 with bold and reverse alone. The earlier
 * tests fix the two numberings on which the expected looks of the last one rest.
 */
#include "platform/terminal/curses_colours.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(CursesColoursTest, MapsThePaletteFromCgaToAnsiOrder) {
    // Blue and red swap their bits between the two orders, while the 8 for brightness stays: index
    // 1 (blue) becomes 4, and index 12 (light red) becomes 1 + 8 = 9.
    const short expected[16] = {
        COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
        COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
        COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,  COLOR_CYAN + 8,
        COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8, COLOR_WHITE + 8,
    };
    for (int index = 0; index < 16; ++index) {
        EXPECT_EQ(cursesColour(index), expected[index]) << "palette index " << index;
    }
}

// 256 distinct numbers between 1 and 256 mean that no two combinations share a pair. Starting at 1
// leaves out pair 0, which curses keeps for the terminal's default colours.
TEST(CursesColoursTest, SixteenColourPairsAreOnePlusForegroundPlusSixteenTimesBackground) {
    std::set<short> pairs;
    for (int bg = 0; bg < 16; ++bg) {
        for (int fg = 0; fg < 16; ++fg) {
            pairs.insert(colourPair(fg, bg));
        }
    }
    EXPECT_EQ(pairs.size(), 256u);
    EXPECT_EQ(*pairs.begin(), 1);
    EXPECT_EQ(*pairs.rbegin(), 256);
    EXPECT_EQ(colourPair(14, 1), 1 + 14 + 16);
}

TEST(CursesColoursTest, EightColourPairsFitIntoSixtyFourPairsWithDefaultAsPairZero) {
    std::set<short> pairs;
    for (int bg = 0; bg < 8; ++bg) {
        for (int fg = 0; fg < 8; ++fg) {
            pairs.insert(eightColourPair(fg, bg));
        }
    }
    EXPECT_EQ(pairs.size(), 64u);
    EXPECT_EQ(*pairs.begin(), 0);
    EXPECT_EQ(*pairs.rbegin(), 63);
    EXPECT_EQ(eightColourPair(7, 0), 0) << "light grey on black is the terminal's default";
    // Both colours lose their 8: foreground 15 becomes 7 and background 9 becomes 1.
    EXPECT_EQ(eightColourPair(15, 9), eightColourPair(7, 1)) << "bright halves fold down";
}

// The cases stand on both sides of the limits. Sixteen colours need 257 pairs, 1 to 256 and the
// reserved 0, so 256 pairs drop even a 256-colour terminal to eight.
TEST(CursesColoursTest, ChoosesTheRichestModeTheTerminalCanShow) {
    struct {
        bool hasColours;
        int colours;
        int pairs;
        CursesColourMode mode;
    } const cases[] = {
        {true, 256, 65536, CursesColourMode::sixteen}, {true, 16, 257, CursesColourMode::sixteen},
        {true, 16, 256, CursesColourMode::eight},      {true, 256, 256, CursesColourMode::eight},
        {true, 8, 64, CursesColourMode::eight},        {true, 8, 32, CursesColourMode::monochrome},
        {true, 2, 64, CursesColourMode::monochrome},   {false, 0, 0, CursesColourMode::monochrome},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cursesColourModeFor(c.hasColours, c.colours, c.pairs), c.mode)
            << c.colours << " colours, " << c.pairs << " pairs";
    }
}

// Sixteen colours need no attribute: 14 on 1 is pair 1 + 14 + 16 = 31. With eight, foreground 14
// becomes 6 and bold. In monochrome, a bright foreground gives bold and background 7 reverse,
// while background 1 leaves the cell unreversed.
TEST(CursesColoursTest, LooksOfCellsInEveryMode) {
    struct {
        Attribute attribute;
        CursesColourMode mode;
        CursesLook look;
    } const cases[] = {
        {makeAttribute(14, 1), CursesColourMode::sixteen, {31, A_NORMAL}},
        {makeAttribute(15, 15), CursesColourMode::sixteen, {256, A_NORMAL}},
        {makeAttribute(14, 1), CursesColourMode::eight, {eightColourPair(6, 1), A_BOLD}},
        {makeAttribute(0, 7), CursesColourMode::eight, {eightColourPair(0, 7), A_NORMAL}},
        {makeAttribute(8, 0), CursesColourMode::eight, {eightColourPair(0, 0), A_BOLD}},
        {makeAttribute(0, 7), CursesColourMode::monochrome, {0, A_REVERSE}},
        {makeAttribute(15, 7), CursesColourMode::monochrome, {0, A_BOLD | A_REVERSE}},
        {makeAttribute(15, 1), CursesColourMode::monochrome, {0, A_BOLD}},
        {makeAttribute(7, 0), CursesColourMode::monochrome, {0, A_NORMAL}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cursesLook(c.attribute, c.mode), c.look)
            << "attribute " << int{c.attribute} << " mode " << static_cast<int>(c.mode);
    }
}

} // namespace
