/*
 * Tests how the presenter brings a frame buffer to the terminal with as few writes as possible,
 * without a film or device around it. The tests draw into the buffer, call present(), and compare
 * the fake terminal with the same buffer sampled whole. Between presents the presenter remembers
 * what it has shown and writes the cells that differ; a new terminal size makes it clear and write
 * the picture afresh. A note, once set, takes the last line from the next present on.
 */
#include "platform/picture/raster.h"
#include "platform/terminal_film/cell_sampler.h"
#include "platform/terminal_film/terminal_film_presenter.h"
#include "platform/terminal_film_fake_writer.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using gfx::CellGrid;
using gfx::FilmCell;
using gfx::TerminalSize;

constexpr int yellow = 14;
constexpr int lightRed = 12;
constexpr int lightGreen = 10;

// A cell counts as lit when it differs from a default FilmCell, the blank that clear() leaves
// behind.
int litCells(const CellGrid& cells) {
    int count = 0;
    for (int line = 0; line < cells.size().lines; ++line) {
        for (int column = 0; column < cells.size().columns; ++column) {
            count += cells.at(column, line) != FilmCell{} ? 1 : 0;
        }
    }
    return count;
}

bool sameCells(const CellGrid& a, const CellGrid& b) {
    // Also keeps the loop below, which runs over the size of a, from reading outside a smaller b.
    if (a.size() != b.size()) {
        return false;
    }
    for (int line = 0; line < a.size().lines; ++line) {
        for (int column = 0; column < a.size().columns; ++column) {
            if (a.at(column, line) != b.at(column, line)) {
                return false;
            }
        }
    }
    return true;
}

class TerminalFilmPresenterTest : public testing::Test {
  protected:
    TerminalFilmPresenterTest() {
        gfx::rasterLine(buffer, 10, 1, 10, 470, yellow);
        gfx::rasterLine(buffer, 10, 470, 635, 470, yellow);
        gfx::rasterBar(buffer, 22, 300, 27, 305, lightRed);
        gfx::rasterBar(buffer, 34, 200, 39, 205, lightRed);
    }

    // The terminal shows exactly the picture of the buffer.
    bool showsThePicture() const {
        // The fake screen takes on a new size in clear() alone, so after a resize this also fails
        // if the presenter did not clear.
        return sameCells(terminal.screen, gfx::sampleCells(buffer, terminal.size));
    }

    // Members are built in this order: the terminal before the writer that refers to it, the
    // writer before the presenter. The clock comes first because the fake writer asks it for the
    // time at every flush.
    ScopedFakeClock fake;
    std::unique_ptr<gfx::FrameBuffer> owned = std::make_unique<gfx::FrameBuffer>();
    gfx::FrameBuffer& buffer = *owned;
    FakeTerminal terminal{{80, 24}};
    FakeFilmWriter writer{terminal};
    gfx::TerminalFilmPresenter presenter{writer};
};

TEST_F(TerminalFilmPresenterTest, FirstPresentBlanksTheTerminalAndWritesOnlyLitCells) {
    terminal.screen.at(0, 0) = FilmCell{U'X', 7, 1}; // the text screen before the film
    presenter.present(buffer);
    EXPECT_EQ(terminal.clears, 1);
    // After the clear the blank cells are already right, so writing them would be wasted calls.
    EXPECT_EQ(terminal.puts, litCells(gfx::sampleCells(buffer, terminal.size)));
    EXPECT_EQ(terminal.flushes.size(), 1u);
    EXPECT_TRUE(showsThePicture());
}

TEST_F(TerminalFilmPresenterTest, NothingIsWrittenWhenNoCellChanged) {
    presenter.present(buffer);
    const int calls = terminal.calls();
    presenter.present(buffer);
    // Unlike the present before it, this one follows real drawing, but the sampled cells come out
    // equal, so there is neither a put nor a flush.
    gfx::rasterBar(buffer, 22, 300, 27, 305, lightRed); // the same mark drawn again
    presenter.present(buffer);
    EXPECT_EQ(terminal.calls(), calls);
    EXPECT_FALSE(presenter.pumpEvents());
}

TEST_F(TerminalFilmPresenterTest, OnlyTheChangedCellsAreWritten) {
    presenter.present(buffer);
    const int puts = terminal.puts;
    gfx::rasterBar(buffer, 34, 200, 39, 205, 0);          // erased
    gfx::rasterBar(buffer, 34, 100, 39, 105, lightGreen); // drawn higher up
    presenter.present(buffer);
    // 5 pixels a dot, 10 a cell: the old and the new place, one cell each.
    EXPECT_EQ(terminal.puts - puts, 2);
    EXPECT_EQ(terminal.clears, 1);
    EXPECT_EQ(terminal.flushes.size(), 2u);
    EXPECT_TRUE(showsThePicture());
}

TEST_F(TerminalFilmPresenterTest, ResizedTerminalGetsTheWholePictureAtItsNewSize) {
    presenter.present(buffer);
    terminal.size = {120, 40};
    // Reports that the terminal's size no longer matches what was presented; the present that
    // follows settles it, and the next call gives false.
    EXPECT_TRUE(presenter.pumpEvents());
    presenter.present(buffer);
    EXPECT_EQ(terminal.clears, 2);
    EXPECT_TRUE(showsThePicture());
    EXPECT_FALSE(presenter.pumpEvents());
    terminal.size = {60, 20}; // smaller than the text screen: still the film
    // This time without pumpEvents() in between: present() notices the new size by itself.
    presenter.present(buffer);
    EXPECT_EQ(terminal.clears, 3);
    EXPECT_TRUE(showsThePicture());
}

// Marks, lines, erasing and clearing at random, presented now and then, at
// several terminal sizes: what the terminal shows is always exactly the
// picture sampled whole, though each present samples only the cells around
// the tiles that changed.
TEST_F(TerminalFilmPresenterTest, FilmsDrawnAtRandomShowWhatSamplingTheWholePictureGives) {
    // The fixed seed gives the same sequence on every run, so the size and step in a failure
    // message lead back to the same picture.
    std::mt19937 random(11);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (const TerminalSize size : {TerminalSize{80, 24}, TerminalSize{120, 40},
                                    TerminalSize{33, 11}, TerminalSize{200, 61}}) {
        terminal.size = size;
        for (int step = 0; step < 400; ++step) {
            const int kind = below(100);
            // About a third of the drawing is in colour 0 and so erases; the rest takes colours 1
            // to 15.
            const int colour = below(3) == 0 ? 0 : 1 + below(15);
            // From -10 to 649, and y from -10 to 489, so some drawing falls outside the 640 by 480
            // picture and has to be cut off at its edges.
            const int x = below(660) - 10;
            const int y = below(500) - 10;
            if (kind < 60) {
                buffer.set(x, y, colour);
            } else if (kind < 85) {
                gfx::rasterBar(buffer, x, y, x + below(12), y + below(12), colour);
            } else if (kind < 99) {
                gfx::rasterLine(buffer, x, y, below(640), below(480), colour);
            } else {
                buffer.clear(below(2) == 0 ? 0 : yellow);
            }
            // One step in eight on average, so that several changes overlap and pile up before a
            // present.
            if (below(8) == 0) {
                presenter.present(buffer);
                ASSERT_TRUE(showsThePicture())
                    << size.columns << "x" << size.lines << ", step " << step;
            }
        }
    }
}

TEST_F(TerminalFilmPresenterTest, TheNoteTakesTheLastLineAndThePictureTheLinesAbove) {
    presenter.present(buffer);
    presenter.setNote("Verbindung verloren – weiter");
    presenter.present(buffer);
    // One of the 24 lines belongs to the note, so the picture is scaled to 23 instead of losing
    // its bottom line.
    const CellGrid picture = gfx::sampleCells(buffer, {80, 23});
    for (int line = 0; line < 23; ++line) {
        for (int column = 0; column < 80; ++column) {
            ASSERT_EQ(terminal.screen.at(column, line), picture.at(column, line))
                << column << "," << line;
        }
    }
    // As char32_t, one element is one cell: the dash, three bytes in UTF-8, counts once. The note
    // fills columns 0 to 27, and 28 to 79 must be blanks in the note's colours.
    const std::u32string note = U"Verbindung verloren – weiter";
    for (int column = 0; column < 80; ++column) {
        const char32_t glyph =
            column < static_cast<int>(note.size()) ? note[static_cast<std::size_t>(column)] : U' ';
        EXPECT_EQ(terminal.screen.at(column, 23), (FilmCell{glyph, 0, 7})) << column;
    }
    const int calls = terminal.calls();
    presenter.present(buffer);
    EXPECT_EQ(terminal.calls(), calls); // nothing changed, the note neither
    // An empty note gives the line back, so the picture has to be sampled for 24 lines again.
    presenter.setNote({});
    presenter.present(buffer);
    EXPECT_TRUE(showsThePicture()); // the whole terminal again
}

} // namespace
