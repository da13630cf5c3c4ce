/*
 * Runs a whole film through the terminal device into a fake terminal, with time taken from a fake
 * clock. Drawing changes the film's frame buffer; while drawing or waiting, the film presents it
 * when a frame is due, and the device turns it into cells that FakeFilmWriter stores and counts.
 * The tests then compare the times of the flushes, the numbers of calls and the cells on the
 * screen. The layout of the status text and the two lines it takes are also tested directly,
 * without a film.
 */
#include "platform/display/present_policy.h"
#include "platform/film/film.h"
#include "platform/terminal_film/cell_sampler.h"
#include "platform/terminal_film/terminal_film_device.h"
#include "platform/terminal_film/terminal_film_status_line.h"
#include "platform/terminal_film_fake_writer.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int lightRed = 12;
constexpr int lightGreen = 10;

// A film in a fake terminal; the clock is fake and marks cost no drawing
// time.
class TerminalFilmDeviceTest : public testing::Test {
  protected:
    TerminalFilmDeviceTest() { film.setMarkCostMicros(0); }

    // The film in the fake terminal, or headless where its writer gives none.
    std::unique_ptr<gfx::Device> openTerminalFilm(const gfx::FrameBuffer& buffer) {
        // The factory reads terminalThere when it is called, so a test can still take the terminal
        // away before graphics mode starts. A null writer makes open() fail, and the null device
        // returned then leaves the film headless.
        auto device = std::make_unique<gfx::TerminalFilmDevice>([this] {
            return terminalThere ? std::make_unique<FakeFilmWriter>(terminal) : nullptr;
        });
        return device->open(buffer) ? std::move(device) : nullptr;
    }

    // Sets the clock to an absolute time instead of moving it on, so the times given within a test
    // have to rise, waits included.
    void drawAt(std::int64_t micros, int x, int y, int colour) {
        fake.clock.micros = micros;
        film.putPixel(x, y, colour);
    }

    // Expects the picture on every line of the terminal, so it fits tests without a status, which
    // would take lines from the picture.
    bool showsTheBuffer() const {
        const gfx::CellGrid expected = gfx::sampleCells(film.frameBuffer(), terminal.size);
        for (int line = 0; line < terminal.size.lines; ++line) {
            for (int column = 0; column < terminal.size.columns; ++column) {
                if (terminal.screen.at(column, line) != expected.at(column, line)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The order matters: the fake clock is in place before the film is built, and the film,
    // declared last, is destroyed first, while the host and terminal it refers to still exist.
    ScopedFakeClock fake;
    FakeTerminal terminal{{80, 24}};
    bool terminalThere = true;
    TestFilmHost host;
    gfx::Film film{host,
                   [this](const gfx::FrameBuffer& buffer) { return openTerminalFilm(buffer); }};
};

TEST_F(TerminalFilmDeviceTest, EnteringGraphicsModeBlanksTheWholeTerminalAtOnce) {
    terminal.screen.at(40, 12) = gfx::FilmCell{U'╔', 15, 7};
    film.enterGraphicsMode();
    EXPECT_STREQ(film.deviceName(), "terminal");
    EXPECT_EQ(terminal.clears, 1);
    EXPECT_EQ(terminal.flushes, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(terminal.screen.at(40, 12), gfx::FilmCell{});
}

TEST_F(TerminalFilmDeviceTest, DrawingIsShownAtMostOnceAFrame) {
    film.enterGraphicsMode();
    // Forty draws, one a millisecond, each 10 pixels further right so that something new is
    // waiting. Three of them present: at 8000, then 16000 apart at 24000 and 40000. The 0 is the
    // blanking on entry.
    for (std::int64_t t = 1000; t <= 40000; t += 1000) {
        drawAt(t, static_cast<int>(t / 100), 240, lightRed);
    }
    EXPECT_EQ(terminal.flushes, (std::vector<std::int64_t>{0, 8000, 24000, 40000}));
}

TEST_F(TerminalFilmDeviceTest, WaitsShowTheFinishedPictureOnceAFrameHasPassed) {
    film.enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    drawAt(2000, 200, 100, lightGreen);
    // Runs from 2000 to 7000 microseconds; the next wait goes on to 17000 and passes the due time.
    // Both marks come out in that one flush.
    film.delay(5); // before the first frame falls due: no present yet
    EXPECT_EQ(terminal.flushes, (std::vector<std::int64_t>{0}));
    film.delay(10); // the first frame falls due while this wait sleeps
    ASSERT_EQ(terminal.flushes.size(), 2u);
    EXPECT_EQ(terminal.flushes[1], gfx::firstFrameMicros);
    EXPECT_TRUE(showsTheBuffer());
}

TEST_F(TerminalFilmDeviceTest, NothingIsWrittenWhileNothingChanges) {
    film.enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    film.delay(20);
    // calls() adds up clears, puts and flushes, so even a flush without any changed cell would
    // show.
    const int calls = terminal.calls();
    film.delay(10);
    film.delay(0);
    film.delay(1000);
    film.putPixel(100, 100, lightRed); // the same again: no cell changes
    film.delay(10);
    EXPECT_EQ(terminal.calls(), calls);
}

TEST_F(TerminalFilmDeviceTest, ResizedTerminalIsRedrawnWhenItsSignalCutsAWaitShort) {
    film.enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    film.delay(20);
    terminal.size = {120, 40};
    // The wait starts at 21000, so the signal falls 9000 into it. The second clear is the resize,
    // the first was the entry; the three flushes are the entry, the mark and the redraw.
    fake.clock.signals = {30000}; // SIGWINCH
    film.delay(100);
    EXPECT_EQ(terminal.clears, 2);
    EXPECT_TRUE(showsTheBuffer());
    ASSERT_EQ(terminal.flushes.size(), 3u);
    EXPECT_EQ(terminal.flushes[2], 30000) << "at once: a frame has passed since the last";
}

TEST_F(TerminalFilmDeviceTest, LeavingGraphicsModeBlanksTheTerminalForTheTextScreen) {
    film.enterGraphicsMode();
    drawAt(1000, 100, 100, lightRed);
    film.delay(10);
    const int clears = terminal.clears;
    const std::size_t flushes = terminal.flushes.size();
    film.leaveGraphicsMode();
    EXPECT_EQ(terminal.clears, clears + 1);
    EXPECT_EQ(terminal.flushes.size(), flushes + 1);
    EXPECT_EQ(terminal.screen.at(18, 5), gfx::FilmCell{});
    // The writer has to go as well, so that the text screen has the terminal to itself again.
    EXPECT_FALSE(terminal.writerOpen);
}

TEST_F(TerminalFilmDeviceTest, WithoutATerminalTheDeviceDoesNotOpen) {
    terminalThere = false;
    film.enterGraphicsMode();
    EXPECT_STREQ(film.deviceName(), "headless");
}

// The text of a line of the fake terminal, blanks at the end cut off.
std::u32string lineText(const FakeTerminal& terminal, int line) {
    std::u32string text;
    for (int column = 0; column < terminal.size.columns; ++column) {
        text += terminal.screen.at(column, line).glyph;
    }
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which makes the result
    // empty.
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

// The number beside an item or key is its rank; an item given without one has the default.
gfx::FilmStatus statusOf(std::vector<gfx::StatusItem> items) {
    return {"Bubble Sort", std::move(items), {{"P Pause", 0}, {"←/→ Schritt", 1}}};
}

// The widths add up with 3 for each separator: 11 for the name, 11 + 3 + 13 = 27 with the first
// item, 39 with the second and 44 with the third. So 43 columns lose the last item, 38 the second
// and 26 the first.
TEST(TerminalStatusText, LeavesOutWholeItemsOfTheHighestRankFirst) {
    const gfx::FilmStatus status = statusOf({{"Vergleiche 12", 1}, {"Schritt 3", 2}, {"×½", 2}});
    const std::vector<std::pair<int, std::u32string>> cases{
        {47, U"Bubble Sort – Vergleiche 12 – Schritt 3 – ×½"},
        {44, U"Bubble Sort – Vergleiche 12 – Schritt 3 – ×½"},
        {43, U"Bubble Sort – Vergleiche 12 – Schritt 3"}, // of equal rank, the last goes first
        {38, U"Bubble Sort – Vergleiche 12"},
        {27, U"Bubble Sort – Vergleiche 12"},
        {26, U"Bubble Sort"},
        {5, U"Bubbl"}, // only the name is ever cut
        {0, U""},
    };
    for (const auto& [columns, text] : cases) {
        const std::u32string line = gfx::terminalStatusText(status, columns);
        // The text is padded to the full width, so writing it also covers whatever a longer one
        // left behind.
        EXPECT_EQ(line.size(), static_cast<std::size_t>(columns));
        EXPECT_EQ(line.substr(0, line.find_last_not_of(U' ') + 1), text) << columns;
    }
    // Both keys need 7 + 3 + 11 = 21 columns: 24 leave three blanks, while 20 are too few and the
    // key of rank 1 goes.
    EXPECT_EQ(gfx::terminalKeysText(status, 24), U"P Pause · ←/→ Schritt   ");
    EXPECT_EQ(gfx::terminalKeysText(status, 20), U"P Pause             ");
}

// show() keeps the status and says whether it changed; from then on size() is two lines shorter,
// and flush() writes the lines. Whoever draws the picture therefore has to ask for the size again
// after the first status.
TEST(TerminalFilmStatusLine, TakesTheLastTwoLinesFromTheFirstStatus) {
    FakeTerminal terminal{{40, 10}};
    FakeFilmWriter writer(terminal);
    gfx::TerminalFilmStatusLine status(writer);
    EXPECT_EQ(status.size(), (gfx::TerminalSize{40, 10}));
    EXPECT_EQ(terminal.calls(), 0) << "nothing written before a status";
    EXPECT_TRUE(status.show(statusOf({{"Schritt 2"}, {"Pause"}})));
    EXPECT_EQ(status.size(), (gfx::TerminalSize{40, 8}));
    EXPECT_EQ(terminal.calls(), 0) << "written with the next frame";
    status.flush();
    EXPECT_EQ(lineText(terminal, 8), U"Bubble Sort – Schritt 2 – Pause");
    EXPECT_EQ(lineText(terminal, 9), U"P Pause · ←/→ Schritt");
    EXPECT_EQ(terminal.screen.at(39, 8), (gfx::FilmCell{U' ', 0, 7})) << "black on light grey";
    EXPECT_EQ(terminal.flushes.size(), 1u);
    const int puts = terminal.puts;
    EXPECT_FALSE(status.show(statusOf({{"Schritt 2"}, {"Pause"}})));
    status.flush();
    EXPECT_EQ(terminal.puts, puts) << "an unchanged status is not written again";
    // Clearing wipes the status off the terminal too, so the status line must forget that it had
    // written it; otherwise the next flush would skip it as unchanged.
    status.clear();
    status.flush();
    EXPECT_EQ(lineText(terminal, 8), U"Bubble Sort – Schritt 2 – Pause")
        << "written again after a clearing";
    terminal.size = {40, 2};
    // Two lines less would leave a height of 0, so the picture's height stops at 1.
    EXPECT_EQ(status.size(), (gfx::TerminalSize{40, 1})) << "the picture keeps a line";
}

TEST_F(TerminalFilmDeviceTest, TheStatusStandsBelowThePictureFromTheFirstFrame) {
    // Set before graphics mode starts, so that the status is there when the first frame is laid
    // out.
    host.statusOf = [](const gfx::FilmView& view) {
        return statusOf({{"Schritt " + std::to_string(view.step)}});
    };
    film.enterGraphicsMode();
    drawAt(1000, 300, 470, lightRed);
    film.delay(20);
    EXPECT_EQ(lineText(terminal, 22), U"Bubble Sort – Schritt 1");
    EXPECT_EQ(lineText(terminal, 23), U"P Pause · ←/→ Schritt");
    const gfx::CellGrid picture = gfx::sampleCells(film.frameBuffer(), {80, 22});
    for (int line = 0; line < 22; ++line) {
        for (int column = 0; column < 80; ++column) {
            ASSERT_EQ(terminal.screen.at(column, line), picture.at(column, line))
                << column << "," << line;
        }
    }
}

TEST_F(TerminalFilmDeviceTest, AViewTakesTheWholeTerminalUntilThePictureComesBack) {
    host.cellView = [](const gfx::FilmView&, gfx::CellGrid& cells) {
        for (int line = 0; line < cells.size().lines; ++line) {
            cells.at(0, line) = gfx::FilmCell{U'#', 14, 1};
        }
        // True says that the view has filled the cells, which then replace the picture.
        return true;
    };
    film.enterGraphicsMode();
    drawAt(1000, 300, 470, lightRed);
    film.delay(20);
    film.command(gfx::FilmCommand::toggleView);
    film.delay(20);
    film.delay(20);
    for (int line = 0; line < terminal.size.lines; ++line) {
        ASSERT_EQ(terminal.screen.at(0, line), (gfx::FilmCell{U'#', 14, 1})) << line;
    }
    EXPECT_EQ(terminal.screen.at(40, 12), gfx::FilmCell{}) << "the view's own blank";
    film.command(gfx::FilmCommand::toggleView);
    film.delay(20);
    film.delay(20);
    // Compares every cell, so a '#' left over in column 0 would fail it.
    EXPECT_TRUE(showsTheBuffer()) << "the picture again, all of it";
}

} // namespace
