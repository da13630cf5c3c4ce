/*
 * Runs the curses film writer against a real curses screen whose terminal is the slave end of a
 * pseudo terminal. The fixture holds the master end, through which it sets the window size and
 * reads away what curses sent. The tests hand the slave to the writer, then look at its effects in
 * stdscr, the cursor state and the signal handler. A constructor cannot fail a test, so each test
 * first asserts that the fixture got its screen.
 */
#include "platform/terminal/curses_colours.h"
#include "platform/terminal_film/terminal_film_curses_writer.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A curses screen on a pseudo terminal, set up as the text backend does.
class CursesWriterTest : public testing::Test {
  protected:
    // Leaving early keeps terminal null, which the assertion at the start of each test reports.
    CursesWriterTest() {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 80;
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
            return;
        }
        // Lets drain() end with an error once nothing is left, instead of waiting for more output.
        fcntl(master, F_SETFL, O_NONBLOCK);
        // The stream gets a duplicate because fclose closes its descriptor; slave itself stays
        // open for the writer and is closed separately.
        output = fdopen(dup(slave), "r+");
        terminal = newterm("xterm-256color", output, output);
        if (terminal != nullptr) {
            set_term(terminal);
            // Comes after set_term, since curses sets up colours for the current screen.
            startCursesColours();
        }
    }
    // The stream is closed after endwin and delscreen, which may still use it. The null checks
    // cover a setup that stopped halfway and a test that has already deleted its screen.
    ~CursesWriterTest() override {
        if (terminal != nullptr) {
            endwin();
            delscreen(terminal);
        }
        if (output != nullptr) {
            fclose(output);
        }
        drain();
        close(slave);
        close(master);
    }

    // Reads what curses sent, so that its writes never block.
    void drain() const {
        char bytes[4096];
        while (read(master, bytes, sizeof bytes) > 0) {
        }
    }

    // Changes the size the slave reports. The test process need not be in the terminal's
    // foreground group, so a test raises SIGWINCH itself.
    void resizeTo(int columns, int lines) const {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(lines);
        size.ws_col = static_cast<unsigned short>(columns);
        ioctl(master, TIOCSWINSZ, &size);
    }

    int master = -1;
    int slave = -1;
    FILE* output = nullptr;
    SCREEN* terminal = nullptr;
};

TEST_F(CursesWriterTest, OnlyARunningCursesScreenGivesAWriter) {
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(gfx::cursesActive());
    EXPECT_NE(gfx::newTerminalFilmCursesWriter(slave), nullptr);
    endwin();
    EXPECT_FALSE(gfx::cursesActive());
    EXPECT_EQ(gfx::newTerminalFilmCursesWriter(slave), nullptr);
    delscreen(terminal);
    // Keeps the destructor from ending and deleting the same screen again.
    terminal = nullptr;
    EXPECT_FALSE(gfx::cursesActive());
}

TEST_F(CursesWriterTest, CellsGoToTheScreenInTheBackendsColourPairs) {
    ASSERT_NE(terminal, nullptr);
    gfx::TerminalFilmCursesWriter writer(slave);
    writer.put(10, 5, gfx::FilmCell{U'\u28FF', 14, 0});
    // The bottom right cell of 80 by 24. Curses may report an error there, as the cursor cannot
    // move on, although the character is stored; so the test reads the cell back.
    writer.put(79, 23, gfx::FilmCell{U'\u2801', 12, 1});
    for (const auto& [column, line, glyph, pair] :
         {std::tuple{10, 5, L'\u28FF', colourPair(14, 0)},
          std::tuple{79, 23, L'\u2801', colourPair(12, 1)}}) {
        cchar_t cell{};
        // Curses takes the line before the column, the reverse of put().
        ASSERT_EQ(mvwin_wch(stdscr, line, column, &cell), OK);
        wchar_t text[CCHARW_MAX + 1] = {};
        attr_t attributes = 0;
        short shownPair = 0;
        getcchar(&cell, text, &attributes, &shownPair, nullptr);
        EXPECT_EQ(text[0], glyph);
        EXPECT_EQ(shownPair, pair);
    }
    writer.clear();
    cchar_t cleared{};
    mvwin_wch(stdscr, 5, 10, &cleared);
    wchar_t text[CCHARW_MAX + 1] = {};
    attr_t attributes = 0;
    short pair = 0;
    getcchar(&cleared, text, &attributes, &pair, nullptr);
    EXPECT_EQ(text[0], L' ');
}

TEST_F(CursesWriterTest, FollowsAResizeToldBySigwinchAndTellsTheTextScreenOfIt) {
    ASSERT_NE(terminal, nullptr);
    gfx::TerminalFilmCursesWriter writer(slave);
    EXPECT_EQ(writer.size(), (gfx::TerminalSize{80, 24}));
    resizeTo(120, 40);
    EXPECT_EQ(writer.size(), (gfx::TerminalSize{80, 24})); // not asked before the signal
    // raise returns after the handlers have run, so the next size() already knows of the signal.
    // That call also brings stdscr to the new size.
    raise(SIGWINCH); // what the terminal sends its foreground processes
    EXPECT_EQ(writer.size(), (gfx::TerminalSize{120, 40}));
    EXPECT_EQ(getmaxx(stdscr), 120);
    EXPECT_EQ(getmaxy(stdscr), 40);
    // For the backend to lay its screen out anew: curses' own handler heard
    // of the signal too, so it may say so twice; it says nothing else.
    wtimeout(stdscr, 0);
    // With a timeout of 0, wgetch returns ERR at once when no key is waiting, so the reads below
    // cannot hang.
    EXPECT_EQ(wgetch(stdscr), KEY_RESIZE);
    int key = wgetch(stdscr);
    if (key == KEY_RESIZE) {
        key = wgetch(stdscr);
    }
    EXPECT_EQ(key, ERR);
    EXPECT_EQ(writer.size(), (gfx::TerminalSize{120, 40}));
}

int resizesHeard = 0;
extern "C" void hearResize(int) {
    ++resizesHeard;
}

TEST_F(CursesWriterTest, TheResizeHandlerBeforeStillHearsOfResizesAndIsBackAfterwards) {
    ASSERT_NE(terminal, nullptr);
    struct sigaction test {};
    struct sigaction before {};
    test.sa_handler = hearResize;
    sigemptyset(&test.sa_mask);
    // Installed before the writer is made, so that this is the handler it finds and has to pass
    // the signal on to.
    sigaction(SIGWINCH, &test, &before);
    resizesHeard = 0;
    {
        gfx::TerminalFilmCursesWriter writer(slave);
        raise(SIGWINCH);
        EXPECT_EQ(resizesHeard, 1);
    }
    struct sigaction after {};
    // One call puts the fixture's handler back and reports the one the writer left behind.
    sigaction(SIGWINCH, &before, &after);
    EXPECT_EQ(after.sa_handler, hearResize);
}

TEST_F(CursesWriterTest, HidesTheCursorWhileItLivesAndGivesItBack) {
    ASSERT_NE(terminal, nullptr);
    curs_set(1);
    leaveok(stdscr, FALSE);
    {
        gfx::TerminalFilmCursesWriter writer(slave);
        // curs_set returns the visibility it replaces: 0 here shows that the writer had hidden the
        // cursor, and 1 after the block that it was visible again.
        EXPECT_EQ(curs_set(0), 0); // already hidden
        EXPECT_TRUE(is_leaveok(stdscr));
    }
    EXPECT_EQ(curs_set(1), 1);
    EXPECT_FALSE(is_leaveok(stdscr));
}

} // namespace
