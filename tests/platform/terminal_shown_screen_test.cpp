/*
 * Checks which cells an update reports when it compares a new screen with the one shown last. The
 * fixture shows a blank screen first, so the tests that change it get differences only, as runs of
 * line, first column and length. Each update also stores what it reported, so repeating it with
 * the same screen gives no runs.
 */
#include "platform/curses_backend/terminal_shown_screen.h"

#include <gtest/gtest.h>

namespace {

class TerminalShownScreenTest : public ::testing::Test {
  protected:
    // Shows a first screen, so that later updates report only differences.
    TerminalShownScreenTest() { shown.update(screen); }

    TerminalShownScreen shown;
    ScreenBuffer screen;
};

TEST_F(TerminalShownScreenTest, FirstUpdateWritesEveryLineWhole) {
    TerminalShownScreen fresh;
    const std::vector<CellRun> runs = fresh.update(screen);
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(ScreenBuffer::height));
    for (int y = 0; y < ScreenBuffer::height; ++y) {
        EXPECT_EQ(runs[y], (CellRun{y, 0, ScreenBuffer::width}));
    }
}

TEST_F(TerminalShownScreenTest, NothingChangedWritesNothing) {
    // The cursor is not part of the cells, so moving or showing it yields no run.
    screen.cursor = {4, 4};
    screen.cursorVisible = true;
    EXPECT_TRUE(shown.update(screen).empty());
}

TEST_F(TerminalShownScreenTest, ReportsChangedCellsAsRunsPerLine) {
    screen.put(5, 3, U'ä', makeAttribute(7, 0));  // character only
    screen.put(6, 3, U' ', makeAttribute(14, 1)); // attribute only
    screen.put(7, 3, U'═', makeAttribute(15, 7));
    screen.put(9, 3, U'x', makeAttribute(7, 0)); // after a gap
    screen.put(79, 10, U'╗', makeAttribute(15, 7));
    screen.put(0, 11, U'║', makeAttribute(15, 7)); // next line: a run of its own
    const std::vector<CellRun> expected = {{3, 5, 3}, {3, 9, 1}, {10, 79, 1}, {11, 0, 1}};
    EXPECT_EQ(shown.update(screen), expected);
    EXPECT_TRUE(shown.update(screen).empty()) << "the changes are shown now";
    EXPECT_EQ(shown.shown().at(5, 3).character, U'ä');
}

TEST_F(TerminalShownScreenTest, ChangingACellBackIsAChangeAgain) {
    screen.put(2, 2, U'a', makeAttribute(7, 0));
    shown.update(screen);
    // The comparison is with the 'a' shown last, not with the first blank screen.
    screen.put(2, 2, U' ', makeAttribute(7, 0));
    EXPECT_EQ(shown.update(screen), (std::vector<CellRun>{{2, 2, 1}}));
}

TEST_F(TerminalShownScreenTest, InvalidateRewritesEveryCell) {
    shown.invalidate();
    EXPECT_EQ(shown.update(screen).size(), static_cast<std::size_t>(ScreenBuffer::height));
    EXPECT_TRUE(shown.update(screen).empty());
}

} // namespace
