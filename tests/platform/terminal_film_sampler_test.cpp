/*
 * Checks how the pixels of a frame buffer become a terminal picture made of braille cells, two
 * dots wide and four dots high. The tests draw into a buffer, sample it for a terminal size, and
 * then either compare cells directly or turn them back into a dot grid and count the groups that
 * touch. The layout computed for the same terminal size tells them where in the grid to look.
 * Further tests compare partial sampling with whole pictures and pin down the buffer's write
 * stamps and tile change counts, which record the order of drawing.
 */
#include "platform/picture/raster.h"
#include "platform/terminal_film/cell_sampler.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

namespace {

using gfx::CellGrid;
using gfx::FilmCell;
using gfx::FilmLayout;
using gfx::FrameBuffer;
using gfx::TerminalSize;

constexpr int yellow = 14;
constexpr int lightRed = 12;
constexpr int lightGreen = 10;
constexpr int white = 15;
constexpr char32_t fullCell = U'\u28FF';

// The braille dots of a sampled picture, read back from its cells.
class FilmDots {
  public:
    FilmDots(const CellGrid& cells, const FilmLayout& layout)
        : wide_(layout.dotsWide), high_(layout.dotsHigh),
          lit_(static_cast<std::size_t>(wide_ * high_), false) {
        // Unicode numbers the top three dots of the left column first, then those of the right,
        // and the bottom row last, hence the jump to 0x40 and 0x80. Dot (3, 6) lies in cell (1, 1)
        // of the picture and is tested with bits[2][1], 0x20.
        static constexpr int bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
        for (int y = 0; y < high_; ++y) {
            for (int x = 0; x < wide_; ++x) {
                const char32_t glyph = cells.at(layout.left + x / 2, layout.top + y / 4).glyph;
                const bool braille = glyph >= U'\u2800' && glyph <= U'\u28FF';
                // The range test comes first, so a glyph outside the braille block, such as a
                // blank, reads as eight dark dots instead of leaving stray bits after the
                // subtraction.
                lit_[index(x, y)] = braille && ((glyph - U'\u2800') & bits[y % 4][x % 2]) != 0;
            }
        }
    }

    // Coordinates outside the picture count as dark. The bounds are tested before the index is
    // formed, so callers may ask about neighbours beyond an edge.
    bool lit(int x, int y) const {
        return x >= 0 && x < wide_ && y >= 0 && y < high_ && lit_[index(x, y)];
    }

    // Groups of lit dots that touch, sideways or across a corner.
    int groups() const {
        // Scans for a lit dot not yet seen, counts it as a new group and lets mark() claim the
        // rest of that group, so no group is counted twice.
        std::vector<bool> seen(lit_.size(), false);
        int count = 0;
        for (int y = 0; y < high_; ++y) {
            for (int x = 0; x < wide_; ++x) {
                if (lit(x, y) && !seen[index(x, y)]) {
                    ++count;
                    mark(x, y, seen);
                }
            }
        }
        return count;
    }

  private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * wide_ + x); }

    // Flood fill with its own stack instead of recursion, so a large group cannot exhaust the call
    // stack. A dot is marked as seen when it is pushed, which keeps it from being pushed again by
    // another neighbour.
    void mark(int x0, int y0, std::vector<bool>& seen) const {
        std::vector<std::pair<int, int>> open{{x0, y0}};
        seen[index(x0, y0)] = true;
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // lit() has to come first: it rejects positions outside the picture, for which
                    // index() would give a wrong or invalid entry of seen.
                    if (lit(x + dx, y + dy) && !seen[index(x + dx, y + dy)]) {
                        seen[index(x + dx, y + dy)] = true;
                        open.emplace_back(x + dx, y + dy);
                    }
                }
            }
        }
    }

    // Both sizes must stay declared before lit_, whose initialiser multiplies them; members are
    // initialised in order of declaration.
    int wide_;
    int high_;
    std::vector<bool> lit_;
};

// Where the sort screen puts the mark of element i of count elements at row
// value: a pixel at 300 and 600 elements, a 6x6 square at 50 and 100.
void drawMark(FrameBuffer& buffer, int count, int i, int value, int colour) {
    switch (count) {
    case 600:
        buffer.set(i + 10, value, colour);
        break;
    case 300:
        buffer.set(2 * i + 10, value, colour);
        break;
    default:
        // At 100 elements the squares stand edge to edge: element 1 covers x 16..21 and element 2
        // x 22..27. At 50 elements six free pixel columns lie between them: 22..27, then 34..39.
        const int step = count == 100 ? 6 : 12;
        gfx::rasterBar(buffer, step * i + 10, value, step * i + 15, value + 5, colour);
    }
}

// Goes from pixel to dot to cell, rounding down at both steps, and knows only the pixel marks of
// 300 and 600 elements. For element 150 of 300 at 80x24, x is 310, the dot is 310 * 128 / 640 =
// 62, the cell 31, and the terminal column 8 + 31 = 39.
int columnOf(int count, int i, const FilmLayout& layout) {
    const int x = count == 600 ? i + 10 : 2 * i + 10;
    return layout.left + x * layout.dotsWide / gfx::screenWidth / 2;
}

int lineOf(int value, const FilmLayout& layout) {
    return layout.top + value * layout.dotsHigh / gfx::screenHeight / 4;
}

class CellSamplerTest : public testing::Test {
  protected:
    // Large: kept off the stack.
    std::unique_ptr<FrameBuffer> owned = std::make_unique<FrameBuffer>();
    // Bound to the object above, so owned must remain the earlier member.
    FrameBuffer& buffer = *owned;
};

struct LayoutCase {
    TerminalSize terminal;
    FilmLayout expected;
};

TEST(FilmLayoutTest, LargestPictureOfFourToThreeCentredInTheTerminal) {
    // The expected layouts list left, top, columns, lines, dots across and dots down. At 80x25 the
    // 25 lines give 100 dots, 4:3 makes that 133 dots across, 67 columns are needed to hold them,
    // and (80 - 67) / 2 rounds down to 6.
    const LayoutCase cases[] = {
        {{80, 24}, {8, 0, 64, 24, 128, 96}},
        {{80, 25}, {6, 0, 67, 25, 133, 100}},
        {{120, 40}, {6, 0, 107, 40, 213, 160}},
        {{200, 60}, {20, 0, 160, 60, 320, 240}},
        {{200, 20}, {73, 0, 54, 20, 107, 80}},      // wide and low: limited by the lines
        {{40, 60}, {0, 22, 40, 15, 80, 60}},        // narrow and high: limited by the columns
        {{400, 200}, {40, 40, 320, 120, 640, 480}}, // never more than one dot a pixel
        {{0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    for (const LayoutCase& c : cases) {
        const FilmLayout layout = gfx::filmLayout(c.terminal);
        EXPECT_EQ(layout, c.expected) << c.terminal.columns << "x" << c.terminal.lines;
        // Whole dots cannot hit 4:3 exactly. 133x100 gives 399 - 400 = -1, and half a dot of
        // rounding in the height weighs 2.
        EXPECT_LE(std::abs(3 * layout.dotsWide - 4 * layout.dotsHigh), 2);
    }
}

TEST_F(CellSamplerTest, WhiteScreenFillsExactlyThePictureCells) {
    // Clearing leaves the write stamps at 0, so this also requires the sampler to show a colour
    // that no single write has put there.
    buffer.clear(white);
    for (TerminalSize terminal :
         {TerminalSize{80, 24}, TerminalSize{120, 40}, TerminalSize{200, 60}}) {
        const FilmLayout layout = gfx::filmLayout(terminal);
        const CellGrid cells = gfx::sampleCells(buffer, terminal);
        ASSERT_EQ(cells.size(), terminal);
        for (int line = 0; line < terminal.lines; ++line) {
            for (int column = 0; column < terminal.columns; ++column) {
                const bool inside = column >= layout.left &&
                                    column < layout.left + layout.columns && line >= layout.top &&
                                    line < layout.top + layout.lines;
                // An odd number of dots leaves the last column half used. At 120x40 the picture is
                // 213 dots wide, so its column 106 holds only dot column 212, and 0x47 is the sum
                // of the four left dot bits.
                const bool halfColumn = column == layout.left + layout.columns - 1 &&
                                        layout.dotsWide % 2 == 1; // only its left dots
                const FilmCell expected =
                    inside ? FilmCell{halfColumn ? U'\u2847' : fullCell, white, 0} : FilmCell{};
                ASSERT_EQ(cells.at(column, line), expected)
                    << terminal.columns << "x" << terminal.lines << " at " << column << "," << line;
            }
        }
    }
}

struct KnownCell {
    int left, top, right, bottom; // a bar in the buffer
    int colour;
    int column, line; // the one cell it gives at 80x24 (5 pixels a dot, picture from column 8)
    char32_t glyph;
};

TEST_F(CellSamplerTest, KnownPixelsGiveKnownCells) {
    // For the pixel at (12, 50), dividing by 5 gives dot (2, 10), which is cell (1, 2) of the
    // picture and the third dot of its left column, bit 0x04. With the picture starting at column
    // 8 that is terminal cell (9, 2).
    const KnownCell cases[] = {
        {0, 0, 0, 0, yellow, 8, 0, U'\u2801'},             // top left dot of the first cell
        {639, 479, 639, 479, lightRed, 71, 23, U'\u2880'}, // bottom right dot of the last
        {0, 0, 9, 19, lightGreen, 8, 0, fullCell},         // one whole cell
        {5, 5, 9, 9, yellow, 8, 0, U'\u2810'},             // its right dot on the second line
        {12, 50, 12, 50, white, 9, 2, U'\u2804'},          // a pixel off the middle of its dot
        {20, 60, 29, 64, yellow, 10, 3, U'\u2809'},        // two dots side by side
        {14, 20, 14, 39, lightRed, 9, 1, U'\u2847'},       // a thin line: the left column of dots
    };
    for (const KnownCell& c : cases) {
        buffer.clear(0);
        gfx::rasterBar(buffer, c.left, c.top, c.right, c.bottom, c.colour);
        const CellGrid cells = gfx::sampleCells(buffer, {80, 24});
        int lit = 0;
        for (int line = 0; line < 24; ++line) {
            for (int column = 0; column < 80; ++column) {
                // Counts all cells that differ from a blank one, so a bar spilling into a
                // neighbouring cell fails even when the expected cell is right.
                lit += cells.at(column, line) != FilmCell{} ? 1 : 0;
            }
        }
        EXPECT_EQ(lit, 1) << "bar at " << c.left << "," << c.top;
        EXPECT_EQ(cells.at(c.column, c.line),
                  (FilmCell{c.glyph, static_cast<std::uint8_t>(c.colour), 0}))
            << "bar at " << c.left << "," << c.top;
    }
}

TEST_F(CellSamplerTest, AxesAndThinStrokesStayVisibleAtTheSmallestSize) {
    gfx::rasterLine(buffer, 10, 1, 10, 470, yellow);
    gfx::rasterLine(buffer, 10, 470, 635, 470, yellow);
    const FilmLayout layout = gfx::filmLayout({80, 24});
    const FilmDots dots(gfx::sampleCells(buffer, {80, 24}), layout);
    // Five pixels a dot: the axes' ends reach just into the dots beyond.
    for (int y = 0; y <= 93; ++y) {
        EXPECT_TRUE(dots.lit(2, y)) << "vertical axis, dot line " << y;
    }
    // The corner dot (2, 94) is left out of both loops. The last dot checked on the vertical axis,
    // (2, 93), and the first on the horizontal, (3, 94), touch across a corner, so they already
    // form one group.
    for (int x = 3; x <= 126; ++x) {
        EXPECT_TRUE(dots.lit(x, 94)) << "horizontal axis, dot column " << x;
    }
    EXPECT_EQ(dots.groups(), 1); // the two axes still meet
}

TEST_F(CellSamplerTest, CellShowsTheColourDrawnLastWhateverTheOrderOnScreen) {
    const TerminalSize terminal{80, 24};
    buffer.set(104, 200, yellow); // cell 10 + 8 takes x 100..109, line 10 takes y 200..219
    // The second pixel lies below and left of the first, the third below and right of both. No
    // fixed scanning order of the cell gives all the colours expected here; only the order of
    // writing does.
    buffer.set(100, 210, lightRed);
    EXPECT_EQ(gfx::sampleCells(buffer, terminal).at(18, 10).foreground, lightRed);
    buffer.set(109, 219, lightGreen);
    EXPECT_EQ(gfx::sampleCells(buffer, terminal).at(18, 10).foreground, lightGreen);
    buffer.set(104, 200, yellow); // drawn again: the latest once more
    EXPECT_EQ(gfx::sampleCells(buffer, terminal).at(18, 10).foreground, yellow);
    // Writing 0 gets a stamp too, so the newest write in the cell is now the erased pixel. The
    // sampler has to pass over it and take the newest pixel that still has a colour.
    buffer.set(104, 200, 0); // erased: the latest of what is left
    EXPECT_EQ(gfx::sampleCells(buffer, terminal).at(18, 10).foreground, lightGreen);
}

// Any range of cells, sampled alone from the pixels around it, is what
// sampling the whole picture gives there.
TEST(CellRangeTest, ARangeIsSampledAsInTheWholePicture) {
    // The fixed seed makes a failing picture come up again on the next run.
    std::mt19937 random(5);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto buffer = std::make_unique<FrameBuffer>();
    for (int picture = 0; picture < 30; ++picture) {
        // The buffer is not cleared between pictures, so marks pile up. About a quarter of them
        // have colour 0 and erase, and bars may reach past the right and bottom edges, to x 646 or
        // y 481.
        for (int mark = 0; mark < 400; ++mark) {
            const int x = below(640);
            const int y = below(480);
            const int colour = below(4) == 0 ? 0 : 1 + below(15);
            gfx::rasterBar(*buffer, x, y, x + below(8), y + below(3), colour);
        }
        const gfx::TerminalSize terminal{20 + below(200), 5 + below(60)};
        const gfx::FilmLayout layout = gfx::filmLayout(terminal);
        const gfx::CellGrid whole = gfx::sampleCells(*buffer, terminal);
        for (int range = 0; range < 20; ++range) {
            // Ranges count from the picture's corner, not the terminal's, with right and bottom
            // exclusive, and hold at least one cell. With 64 columns and left at 60, right falls
            // in 61..64.
            const int left = below(layout.columns);
            const int top = below(layout.lines);
            const gfx::CellRange cells{left, top, left + 1 + below(layout.columns - left),
                                       top + 1 + below(layout.lines - top)};
            // The partial grid is as large as the terminal and uses the same positions as the
            // whole one, which is why both are read with the layout's offset added.
            gfx::CellGrid part(terminal);
            gfx::sampleCellRange(*buffer, layout, cells, part);
            for (int line = cells.top; line < cells.bottom; ++line) {
                for (int column = cells.left; column < cells.right; ++column) {
                    ASSERT_EQ(part.at(layout.left + column, layout.top + line),
                              whole.at(layout.left + column, layout.top + line))
                        << terminal.columns << "x" << terminal.lines << " cell " << column << ","
                        << line;
                }
            }
        }
    }
}

TEST(CellRangeTest, ATileChangesOnlyTheCellsOfItsDotsAndOneDotAround) {
    const gfx::FilmLayout layout = gfx::filmLayout({80, 24}); // 5 pixels a dot
    // Dots 20..23 across and 40..43 down, one more on each side: cells 9..12, 9..11.
    const gfx::CellRange around = gfx::cellsShowing(layout, 100, 200, 115, 215);
    EXPECT_EQ(around.right - around.left, 4);
    EXPECT_EQ(around.bottom - around.top, 3);
    EXPECT_TRUE(around.left <= 10 && around.right > 11 && around.top <= 10 && around.bottom > 10);
}

TEST(FrameBufferChangeTest, TilesKeepTheirLastChangeAndClearingChangesThemAll) {
    auto buffer = std::make_unique<FrameBuffer>();
    const std::uint64_t before = buffer->changeCount();
    // Tiles are 16 pixels square: 17 / 16 = 1 and 33 / 16 = 2. The neighbour (0, 2) must keep its
    // old count.
    buffer->set(17, 33, yellow); // tile (1, 2)
    EXPECT_GT(buffer->tileChange(1, 2), before);
    EXPECT_EQ(buffer->tileChange(0, 2), before);
    EXPECT_EQ(buffer->tileChange(1, 2), buffer->changeCount());
    buffer->set(-1, 3, yellow); // clipped: no change
    EXPECT_EQ(buffer->tileChange(1, 2), buffer->changeCount());
    const std::uint64_t marked = buffer->changeCount();
    // Writing 0 where nothing was drawn still counts as a change. The last pixel falls in the last
    // tile, 639 / 16 = 39 and 479 / 16 = 29.
    buffer->set(639, 479, 0);
    EXPECT_GT(buffer->tileChange(39, 29), marked);
    buffer->clear(0);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{39, 29}}) {
        EXPECT_EQ(buffer->tileChange(x, y), buffer->changeCount());
    }
}

TEST(FrameBufferStampTest, EveryWriteIsLaterThanTheOneBeforeUntilCleared) {
    auto buffer = std::make_unique<FrameBuffer>();
    EXPECT_EQ(buffer->stamp(5, 5), 0u);
    buffer->set(5, 5, yellow);
    buffer->set(4, 4, 0);
    // Erasing is stamped like any other write, so the later pixel wins although its colour is 0.
    EXPECT_GT(buffer->stamp(4, 4), buffer->stamp(5, 5));
    EXPECT_GT(buffer->stamp(5, 5), 0u);
    buffer->set(-1, 3, yellow); // clipped: no stamp either
    EXPECT_EQ(buffer->stamp(-1, 3), 0u);
    buffer->clear(white);
    EXPECT_EQ(buffer->stamp(4, 4), 0u);
    buffer->set(0, 0, yellow);
    // Clearing also restarts the counter, so the first write afterwards gets 1; a stamp of 0 means
    // not written since the last clear.
    EXPECT_EQ(buffer->stamp(0, 0), 1u);
}

// The values of count elements in one of a few arrangements.
enum class Values { constant, rising, alternating, random };

int valueOf(Values values, int count, int i) {
    switch (values) {
    case Values::constant:
        return 240;
    case Values::rising:
        // Rises on the screen, so the row number falls: element 1 gets 459 and the last element
        // 20. The division needs a count of at least 2.
        return 459 - (i - 1) * 439 / (count - 1);
    case Values::alternating:
        return i % 2 == 0 ? 100 : 112;
    case Values::random:
        // A fixed formula, so the same element gets the same row when it is redrawn. The remainder
        // keeps rows within 20..459, which leaves room for a square six pixels high.
        return 20 + (i * 7919 + 13) % 440;
    }
    return 0;
}

struct DistinctCase {
    int count;
    Values values;
};

class DistinctMarksTest : public CellSamplerTest,
                          public testing::WithParamInterface<DistinctCase> {};

// At 80x24 the first two squares of 50 cover x 22..27 and 34..39, which touch dots 4..5 and 6..7.
// Lighting each touched dot would join them, so the sampler must keep the gap visible while losing
// no mark.
TEST_P(DistinctMarksTest, EveryMarkIsItsOwnGroupOfDots) {
    const DistinctCase& c = GetParam();
    for (int i = 1; i <= c.count; ++i) {
        drawMark(buffer, c.count, i, valueOf(c.values, c.count, i), lightRed);
    }
    for (TerminalSize terminal :
         {TerminalSize{80, 24}, TerminalSize{80, 25}, TerminalSize{100, 30}, TerminalSize{120, 40},
          TerminalSize{160, 50}, TerminalSize{200, 60}}) {
        const FilmDots dots(gfx::sampleCells(buffer, terminal), gfx::filmLayout(terminal));
        EXPECT_EQ(dots.groups(), c.count) << terminal.columns << "x" << terminal.lines;
    }
}

// With 100 elements only the alternating rows 100..105 and 112..117 are used, since neighbours at
// one height would form a single bar.
INSTANTIATE_TEST_SUITE_P(FiftyAndHundred, DistinctMarksTest,
                         testing::Values(DistinctCase{50, Values::constant},
                                         DistinctCase{50, Values::rising},
                                         DistinctCase{50, Values::alternating},
                                         DistinctCase{50, Values::random},
                                         DistinctCase{100, Values::alternating}));

int cellsIn(const CellGrid& cells, int colour) {
    int count = 0;
    for (int line = 0; line < cells.size().lines; ++line) {
        for (int column = 0; column < cells.size().columns; ++column) {
            count += cells.at(column, line).foreground == colour ? 1 : 0;
        }
    }
    return count;
}

class SharedCellTest : public CellSamplerTest, public testing::WithParamInterface<int> {
  protected:
    void drawAll(Values values) {
        for (int i = 1; i <= count; ++i) {
            drawMark(buffer, count, i, valueOf(values, count, i), lightRed);
        }
    }
    void redraw(Values values, int i, int colour) {
        drawMark(buffer, count, i, valueOf(values, count, i), colour);
    }

    const int count = GetParam();
};

TEST_P(SharedCellTest, ColumnsSharingACellShowTheMarkDrawnLast) {
    drawAll(Values::constant);
    for (TerminalSize terminal :
         {TerminalSize{80, 24}, TerminalSize{120, 40}, TerminalSize{200, 60}}) {
        const FilmLayout layout = gfx::filmLayout(terminal);
        int i = count / 2;
        // With 300 elements at 200x60, element 150 is in picture column 77 and 151 in 78, so the
        // search moves on; 151 and 152 share column 78. Cells there are 4 pixels wide and marks 2
        // apart, so a pair is soon found.
        while (columnOf(count, i + 1, layout) != columnOf(count, i, layout)) {
            ++i; // an element with its right neighbour in the same cell
        }
        const int column = columnOf(count, i, layout);
        const int line = lineOf(valueOf(Values::constant, count, i), layout);

        redraw(Values::constant, i, lightGreen);
        CellGrid cells = gfx::sampleCells(buffer, terminal);
        EXPECT_EQ(cells.at(column, line).foreground, lightGreen);
        EXPECT_EQ(cellsIn(cells, lightGreen), 1);
        redraw(Values::constant, i + 1, lightRed);
        cells = gfx::sampleCells(buffer, terminal);
        EXPECT_EQ(cells.at(column, line).foreground, lightRed);
        // The green pixel is still in the buffer, but its cell must now take the colour of the
        // newer neighbour.
        EXPECT_EQ(cellsIn(cells, lightGreen), 0);
        // Puts the element back to red, or its green would carry over into the next terminal size.
        redraw(Values::constant, i, lightRed);
    }
}

TEST_P(SharedCellTest, OnARisingLineEveryMarkDrawnLastShowsInOneCell) {
    drawAll(Values::rising);
    for (TerminalSize terminal :
         {TerminalSize{80, 24}, TerminalSize{120, 40}, TerminalSize{200, 60}}) {
        // Steps of 37 test 9 of 300 elements and 17 of 600.
        for (int i = 1; i <= count; i += 37) {
            redraw(Values::rising, i, lightGreen);
            EXPECT_EQ(cellsIn(gfx::sampleCells(buffer, terminal), lightGreen), 1)
                << "element " << i << " at " << terminal.columns << "x" << terminal.lines;
            // Restores red so that the next element's green is the only one on the screen.
            redraw(Values::rising, i, lightRed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeHundredAndSixHundred, SharedCellTest, testing::Values(300, 600));

} // namespace
