/*
 * Records sorting algorithms as panes and compares them with the same algorithms run alone and
 * with the race made from their steps. The element count is set first, then the test data are
 * generated, then each recording is made; the data and the counters are shared by all of them. A
 * pane's last step carries its final counts, and these also decide its place in a race by counts.
 */
#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "race/pane_recording.h"
#include "race/race_timeline.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"
#include "support/headless_film.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The label must match one in the catalogue exactly, since the result of the search is
// dereferenced as it is.
const AlgorithmEntry& entryNamed(const std::string& name) {
    return *std::find_if(algorithmCatalogue.begin(), algorithmCatalogue.end(),
                         [&](const AlgorithmEntry& entry) { return entry.label == name; });
}

struct Counts {
    std::int32_t comparisons;
    std::int32_t operations;
    friend bool operator==(const Counts&, const Counts&) = default;
};

// The counts of the algorithm's own film on the saved data.
Counts countsAlone(const AlgorithmEntry& entry) {
    HeadlessFilm headless;
    // The sort before this one left its own result in the elements; the saved data go back first,
    // so that every algorithm starts from the same input.
    restoreElements();
    entry.sortProcedure(comparisons, operations);
    return {comparisons, operations};
}

class PaneRecordingTest : public testing::Test {
  protected:
    // The old setting is stored in the initialiser, before the body changes it, and the destructor
    // puts it back for the tests that follow.
    PaneRecordingTest() : graphicsBefore_(graphicsOn) { setGraphicsOn(true); }
    ~PaneRecordingTest() override { setGraphicsOn(graphicsBefore_); }

  private:
    bool graphicsBefore_;
};

TEST_F(PaneRecordingTest, ARaceEndsWithEachAlgorithmsOwnCountsInTheOrderOfItsWork) {
    const std::vector<const AlgorithmEntry*> racers{&entryNamed("Bubble Sort"),
                                                    &entryNamed("Quick Sort (rekursiv)"),
                                                    &entryNamed("Heap Sort (bottom up)")};
    for (int degree = 0; degree < static_cast<int>(degreeNames.size()); ++degree) {
        setElementCount(50);
        generateTestData(degree);
        std::vector<std::unique_ptr<PaneRecording>> panes;
        // The spans only refer to the steps inside the panes, so the panes have to live as long as
        // the race does.
        std::vector<std::span<const RaceStep>> steps;
        for (const AlgorithmEntry* entry : racers) {
            panes.push_back(std::make_unique<PaneRecording>(*entry, gfx::defaultMarkCostMicros));
            steps.emplace_back(panes.back()->steps());
        }
        RaceTimeline race(steps, RacePace::counts);
        while (race.advance()) {
        }
        std::vector<std::int64_t> works;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            const RaceStep& last = panes[i]->steps().back();
            // The extra parentheses keep the comma between the braces from splitting the macro's
            // arguments.
            EXPECT_EQ((Counts{last.comparisons, last.operations}), countsAlone(*racers[i]))
                << racers[i]->label << ", degree " << degree;
            works.push_back(last.work());
        }
        for (std::size_t i = 0; i < racers.size(); ++i) {
            // A place is one more than the number of racers with strictly less work, so equals
            // share: works of 5, 7 and 7 give the places 1, 2 and 2.
            const auto ahead = std::count_if(works.begin(), works.end(),
                                             [&](std::int64_t work) { return work < works[i]; });
            EXPECT_EQ(race.placeAt(i, race.tickCount() - 1), 1 + ahead)
                << racers[i]->label << ", degree " << degree;
        }
    }
}

TEST_F(PaneRecordingTest, TheStepsRunFromTheDataAsTheyWereToTheSortedDataOnTheFilmsTimeLine) {
    setElementCount(50);
    generateTestData(1); // "umgekehrt sortiert": every comparison an exchange of 10 ms
    PaneRecording pane(entryNamed("Bubble Sort"), 0);
    const std::vector<RaceStep>& steps = pane.steps();
    // Bubble Sort on 50 reversed elements compares and exchanges 50 * 49 / 2 = 1225 times.
    ASSERT_EQ(steps.size(), 1u + 1225u + 1u)
        << "the data as they were, every exchange, the final pause";
    EXPECT_EQ(steps.front(), RaceStep{});
    for (std::size_t i = 1; i < steps.size(); ++i) {
        ASSERT_LT(steps[i - 1].lessonMark, steps[i].lessonMark) << i;
        // Step 0 is the data before the start and step 1 stands at time 0 as well, hence i - 1:
        // step 2 is at 10000 and the last one, 1226, at 12250000 microseconds.
        ASSERT_EQ(steps[i].filmMicros, static_cast<std::int64_t>(i - 1) * 10000) << i;
        if (i < steps.size() - 1) {
            ASSERT_LT(steps[i - 1].work(), steps[i].work()) << i;
        }
    }
    EXPECT_EQ(steps.back().work(), steps[steps.size() - 2].work()) << "the pause does no work";
    EXPECT_EQ(steps.back().comparisons, 1225);
    const auto valuesAt = [&pane](std::uint64_t mark) {
        // The lesson has to be moved to the mark before its values are read. They are numbered
        // from 1, which is why the ranges below begin at begin() + 1.
        pane.lesson().showAt(mark);
        std::vector<std::int16_t> values;
        for (int i = 1; i <= 50; ++i) {
            values.push_back(pane.lesson().value(i));
        }
        return values;
    };
    EXPECT_EQ(valuesAt(steps.front().lessonMark),
              std::vector<std::int16_t>(savedElements.begin() + 1, savedElements.begin() + 51));
    EXPECT_EQ(valuesAt(steps.back().lessonMark),
              std::vector<std::int16_t>(elements.begin() + 1, elements.begin() + 51))
        << "the sorted data";
}

} // namespace
