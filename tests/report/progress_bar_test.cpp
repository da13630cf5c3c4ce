#include "platform/text/utf8.h"
#include "report/progress_bar.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

const SeriesCell heap5000{8, 0, 5000};

TEST(ProgressBarTest, TheLineNamesTheStateTheNextMeasurementAndTheTimeLeft) {
    const struct {
        SeriesStep step;
        double elapsed;
        std::string line;
    } cases[] = {
        {{0, 100, heap5000, 1},
         0,
         "[--------------------]  0 %  Restzeit wird geschätzt  Durchgang 1/5: Heap Sort (top "
         "down), unsortiert, 5000 Elemente"},
        {{35, 100, {0, 6, 50}, 2},
         7,
         "[#######-------------]  35 %  noch etwa 13 s  Durchgang 2/5: Bubble Sort, 2 Elem. "
         "einsortieren, 50 Elemente"},
        {{10, 100, heap5000, 1},
         20,
         "[##------------------]  10 %  noch etwa 3 min 00 s  Durchgang 1/5: Heap Sort (top "
         "down), unsortiert, 5000 Elemente"},
        {{99, 100, heap5000, 5},
         99,
         "[###################-]  99 %  noch etwa 1 s  Durchgang 5/5: Heap Sort (top down), "
         "unsortiert, 5000 Elemente"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(progressLine(c.step, c.elapsed, 200), c.line);
    }
}

TEST(ProgressBarTest, TheLineStaysOneColumnShortOfTheTerminal) {
    for (const int columns : {20, 40, 80}) {
        const std::string line = progressLine({1, 3, heap5000, 1}, 1, columns);
        EXPECT_EQ(textWidth(line), columns - 1);
        EXPECT_EQ(line.rfind("[", 0), 0U);
    }
}

// A timer the test sets.
struct SetTimer final : RunTimer {
    std::int64_t now = 0;
    std::int64_t nowNanos() override { return now; }
};

TEST(ProgressBarTest, RedrawsItsLineAtMostTenTimesASecondAndBlanksItAtTheEnd) {
    std::ostringstream out;
    SetTimer timer;
    ProgressBar bar(out, 60, timer);
    std::vector<std::int64_t> drawnAt;
    for (std::size_t done = 0; done < 10; ++done) {
        timer.now = static_cast<std::int64_t>(done) * 30'000'000; // a measurement every 30 ms
        const std::size_t before = out.str().size();
        bar.show({done, 10, heap5000, 1});
        if (out.str().size() > before) {
            drawnAt.push_back(timer.now / 1'000'000);
        }
    }
    EXPECT_EQ(drawnAt, (std::vector<std::int64_t>{0, 120, 240}));
    const std::string shown = out.str();
    EXPECT_EQ(shown.front(), '\r');
    EXPECT_EQ(shown.find('\n'), std::string::npos) << "the bar stays on its line";
    bar.clear();
    std::string blank(61, ' ');
    blank.front() = '\r';
    blank.back() = '\r';
    EXPECT_EQ(out.str().substr(shown.size()), blank);
    bar.clear();
    EXPECT_EQ(out.str().size(), shown.size() + 61) << "blanked once";
}

} // namespace
