/*
 * Checks how a race is divided into panes and how it is drawn, both into a grid of character cells
 * and into a pixel picture. The pane tests work on numbers alone. The drawing tests take a
 * finished race from the fixture and draw it at a chosen tick, then read the cells back line by
 * line as text. Element count, test data and the graphics switch are shared by the whole program,
 * so the fixture sets them before a race is built and puts the switch back afterwards.
 */
#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "platform/text/utf8.h"
#include "race/race.h"
#include "race/race_cells.h"
#include "race/race_layout.h"
#include "race/race_picture.h"
#include "screen/sort_screen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(PaneGrid, SideBySideThenTwoByTwoThenTheGridThatFits) {
    // In these cases the grid is never higher than wide and may leave boxes empty: 5 panes take 3
    // x 2 with one box over, 7 no longer fit there and take 3 x 3, and 13 exceed the 12 boxes of 4
    // x 3 and take 4 x 4.
    const std::vector<std::pair<int, PaneGrid>> cases{
        {2, {2, 1}}, {3, {2, 2}}, {4, {2, 2}},  {5, {3, 2}},  {6, {3, 2}},
        {7, {3, 3}}, {9, {3, 3}}, {10, {4, 3}}, {13, {4, 4}}, {14, {4, 4}}};
    for (const auto& [panes, grid] : cases) {
        EXPECT_EQ(paneGridFor(panes).columns, grid.columns) << panes;
        EXPECT_EQ(paneGridFor(panes).rows, grid.rows) << panes;
    }
}

TEST(PaneGrid, TheBoxesTileTheArea) {
    // Neither 79 nor 21 can be divided by 4, so boxes of one size would leave a strip uncovered.
    const ViewBox area{1, 2, 79, 21};
    const PaneGrid grid{4, 4};
    int cells = 0;
    for (int i = 0; i < 16; ++i) {
        const ViewBox box = paneBox(grid, i, area);
        EXPECT_GE(box.left, area.left);
        EXPECT_LE(box.left + box.width, area.left + area.width);
        EXPECT_GE(box.top, area.top);
        EXPECT_LE(box.top + box.height, area.top + area.height);
        cells += box.width * box.height;
    }
    // Sixteen boxes of 19 x 5 would give only 1520 cells instead of 79 x 21 = 1659, so the
    // remainders must be shared out among the boxes.
    EXPECT_EQ(cells, area.width * area.height);
}

// A race of the first n algorithms on 600 "unsortiert" elements, played to its end.
class RaceViewTest : public testing::Test {
  protected:
    // The switch is saved before the body changes it; the destructor restores it even when a test
    // ends early on a failed assertion.
    RaceViewTest() : graphicsBefore_(graphicsOn) { setGraphicsOn(true); }
    ~RaceViewTest() override { setGraphicsOn(graphicsBefore_); }

    static std::unique_ptr<Race> raceOf(std::size_t n, std::int16_t count) {
        setElementCount(count);
        generateTestDataFromSeed(0, 42);
        std::vector<const AlgorithmEntry*> entries;
        // The entries point into the catalogue and the index is not checked, so n must not exceed
        // algorithmCount.
        for (std::size_t i = 0; i < n; ++i) {
            entries.push_back(&algorithmCatalogue[i]);
        }
        auto race = std::make_unique<Race>(entries, RacePace::counts, 0);
        while (race->timeline().advance()) {
        }
        return race;
    }

  private:
    bool graphicsBefore_;
};

// One glyph per column, blanks included, so a position in the text is also the column on the
// screen.
std::u32string lineText(const gfx::CellGrid& cells, int line) {
    std::u32string text;
    for (int column = 0; column < cells.size().columns; ++column) {
        text += cells.at(column, line).glyph;
    }
    return text;
}

TEST_F(RaceViewTest, FourteenPanesAt80x25EachWithItsTitleAndCounts) {
    auto race = raceOf(algorithmCount, 600);
    gfx::CellGrid cells({80, 25});
    const gfx::FilmStatus status{"Wettrennen", {{"Takt 10"}}, {{"P Pause"}}};
    drawRaceCells(*race, 10, {status, -1}, cells);
    std::u32string screen;
    for (int line = 0; line < 25; ++line) {
        // The line break keeps a title from being found across the end of one line and the start
        // of the next.
        screen += lineText(cells, line) + U"\n";
    }
    EXPECT_EQ(lineText(cells, 0).substr(0, 26), U" Wettrennen   Takt 10     ");
    EXPECT_EQ(lineText(cells, 24).substr(0, 9), U" P Pause ");
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        // Four panes side by side leave each about 20 of the 80 columns, so only the start of a
        // title is looked for. Decoding comes before cutting, so an umlaut counts as one character
        // and is not split.
        const std::u32string title = decodeUtf8(entry.label).substr(0, 18);
        EXPECT_NE(screen.find(title), std::u32string::npos) << entry.label;
    }
    EXPECT_NE(screen.find(U"V "), std::u32string::npos) << "the short counts";
}

TEST_F(RaceViewTest, AnySizeOfTerminalOrWindowIsDrawnWithinItsBounds) {
    for (const std::size_t panes : {2u, 4u, 14u}) {
        auto race = raceOf(panes, 50);
        // The tick count is unsigned: the subtraction needs at least one tick, or it would wrap
        // round to a huge number.
        const std::size_t last = race->timeline().tickCount() - 1;
        const gfx::FilmStatus status{"Wettrennen", {{"Takt 1"}, {"Pause"}}, {{"P Pause"}}};
        for (const int chosen : {-1, 0}) {
            for (const gfx::TerminalSize size :
                 {gfx::TerminalSize{1, 1}, {10, 4}, {20, 6}, {80, 25}, {200, 60}}) {
                gfx::CellGrid cells(size);
                drawRaceCells(*race, last, {status, chosen}, cells);
                // Drawn again into the same grid, so the first tick also has to cope with cells
                // that are already filled.
                drawRaceCells(*race, 0, {status, chosen}, cells);
            }
            for (const auto& [width, height] :
                 std::vector<std::pair<int, int>>{{16, 16}, {160, 120}, {640, 480}, {1920, 1080}}) {
                gfx::FrameBuffer picture(width, height);
                drawRacePicture(*race, last, {status, chosen}, picture);
            }
        }
    }
}

TEST_F(RaceViewTest, TheRankingStandsAtTheLastTickInTheOrderOfThePlaces) {
    auto race = raceOf(4, 50);
    gfx::CellGrid cells({80, 25});
    const std::size_t last = race->timeline().tickCount() - 1;
    drawRaceCells(*race, last, {{"Wettrennen", {}, {}}, -1}, cells);
    std::vector<std::u32string> ranking;
    for (int line = 0; line < 25; ++line) {
        const std::u32string text = lineText(cells, line);
        const std::size_t counts = text.find(U": Vergleiche");
        if (counts != std::u32string::npos) {
            // Searching backwards from the counts finds the nearest ". ", and the character before
            // it is the place: "2. Name: Vergleiche" gives "2.". One digit is enough for four
            // panes.
            const std::size_t place = text.rfind(U". ", counts);
            ranking.push_back(text.substr(place - 1, 2));
        }
    }
    std::vector<std::u32string> places;
    for (std::size_t pane = 0; pane < 4; ++pane) {
        places.push_back(decodeUtf8(std::to_string(race->timeline().placeAt(pane, last)) + "."));
    }
    // Sorting as text gives the order of the numbers only while places have one digit; "10." would
    // come before "2.".
    std::sort(places.begin(), places.end());
    EXPECT_EQ(ranking, places) << "a line a pane, in the order of their places";
    drawRaceCells(*race, last - 1, {{"Wettrennen", {}, {}}, -1}, cells);
    for (int line = 0; line < 25; ++line) {
        EXPECT_EQ(lineText(cells, line).find(U"Ziel"), std::u32string::npos)
            << "not before the end";
    }
}

} // namespace
