/*
 * Checks the progress line as a text and the bar that draws it on a terminal. progressLine turns a
 * step, the time elapsed and a width into one line; ProgressBar asks a timer whether a redraw is
 * due and a callback how wide the terminal is, then writes the line after a carriage return. The
 * tests set both, so the times and widths at each call are known.
 */
#include "platform/text/utf8.h"
#include "report/progress_bar.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

// Algorithm 8, degree 0 and 5000 elements, counted from zero as in the catalogue; the lines below
// show them by name.
const SeriesCell heap5000{8, 0, 5000};

TEST(ProgressBarTest, TheLineNamesTheStateTheNextRunAndTheTimeLeft) {
    // The time left is the elapsed time scaled by what remains: 7 s at 0.35 give 7 * 0.65 / 0.35 =
    // 13 s. The bar has 20 cells and rounds down, so 0.99 fills 19 and a full bar is not shown
    // early. At 0 there is nothing to scale.
    const struct {
        SeriesStep step;
        double elapsed;
        std::string line;
    } cases[] = {
        {{0, heap5000, 1},
         0,
         "[--------------------]  0 %  Restzeit wird geschätzt  Lauf 1: Heap Sort (top down), "
         "unsortiert, 5000 Elemente"},
        {{0.35, {0, 6, 50}, 2},
         7,
         "[#######-------------]  35 %  noch etwa 13 s  Lauf 2: Bubble Sort, 2 Elem. "
         "einsortieren, 50 Elemente"},
        {{0.1, heap5000, 1},
         20,
         "[##------------------]  10 %  noch etwa 3 min 00 s  Lauf 1: Heap Sort (top down), "
         "unsortiert, 5000 Elemente"},
        {{0.99, heap5000, 123456},
         99,
         "[###################-]  99 %  noch etwa 1 s  Lauf 123456: Heap Sort (top down), "
         "unsortiert, 5000 Elemente"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(progressLine(c.step, c.elapsed, 200), c.line);
    }
}

TEST(ProgressBarTest, TheLineStaysOneColumnShortOfTheTerminal) {
    for (const int columns : {20, 40, 80}) {
        const std::string line = progressLine({0.3, heap5000, 1}, 1, columns);
        EXPECT_EQ(textWidth(line), columns - 1);
        EXPECT_EQ(line.rfind("[", 0), 0U);
    }
}

// A timer the test sets.
struct SetTimer final : RunTimer {
    std::int64_t now = 0;
    std::int64_t nowNanos() override { return now; }
    std::int64_t threadCpuNanos() override { return now; }
};

TEST(ProgressBarTest, RedrawsItsLineAtMostTenTimesASecondAndBlanksItAtTheEnd) {
    std::ostringstream out;
    SetTimer timer;
    ProgressBar bar(
        out, [] { return 60; }, timer);
    std::vector<std::int64_t> drawnAt;
    for (int done = 0; done < 10; ++done) {
        // A redraw needs 100 ms since the last one drawn: 90 ms is too soon after 0, 120 is drawn,
        // 210 is again 90 ms later, 240 is drawn.
        timer.now = std::int64_t{done} * 30'000'000; // a run every 30 ms
        const std::size_t before = out.str().size();
        bar.show({done / 10.0, heap5000, 1});
        if (out.str().size() > before) {
            drawnAt.push_back(timer.now / 1'000'000);
        }
    }
    EXPECT_EQ(drawnAt, (std::vector<std::int64_t>{0, 120, 240}));
    const std::string shown = out.str();
    EXPECT_EQ(shown.front(), '\r');
    EXPECT_EQ(shown.find('\n'), std::string::npos) << "the bar stays on its line";
    bar.clear();
    // For 60 columns the line is 59 wide, so blanking takes 59 spaces between two carriage
    // returns, 61 characters. The second return leaves the cursor at the start for whatever is
    // printed next.
    std::string blank(61, ' ');
    blank.front() = '\r';
    blank.back() = '\r';
    EXPECT_EQ(out.str().substr(shown.size()), blank);
    bar.clear();
    EXPECT_EQ(out.str().size(), shown.size() + 61) << "blanked once";
}

// Each redraw asks the terminal's width again: a narrower terminal gets a
// shorter line, so that it never wraps onto a second one.
TEST(ProgressBarTest, TheLineFollowsTheTerminalsWidth) {
    std::ostringstream out;
    SetTimer timer;
    int columns = 120;
    ProgressBar bar(
        out, [&] { return columns; }, timer);
    std::vector<std::size_t> widths;
    for (const int width : {120, 50, 90, 30}) {
        columns = width;
        // 200 ms is beyond the redraw interval, so each call to show draws and drawn is not empty.
        timer.now += 200'000'000;
        const std::size_t before = out.str().size();
        bar.show({0.5, heap5000, 7});
        const std::string drawn = out.str().substr(before);
        ASSERT_EQ(drawn.front(), '\r');
        // At 120 columns the text is shorter than the line, so the 119 columns include blanks at
        // its end.
        widths.push_back(static_cast<std::size_t>(textWidth(drawn.substr(1))));
    }
    EXPECT_EQ(widths, (std::vector<std::size_t>{119, 49, 89, 29}));
    // The last line drawn was 29 wide, but 20 columns hold 19 without wrapping: 19 blanks and two
    // returns make 21.
    columns = 20;
    const std::size_t before = out.str().size();
    bar.clear();
    EXPECT_EQ(out.str().size() - before, 21U) << "blanks as much as the narrower terminal holds";
}

} // namespace
