/*
 * Checks that a LessonModel can go back to an earlier mark and return to the live state. The
 * fixture plays twenty steps and stores after each a mark and a full copy of what the model
 * showed, so marks[k] and snapshots[k] belong together, with index 0 for the start. The tests jump
 * between marks and compare the model with those copies. A second fixture keeps far fewer changes,
 * so that the earliest marks can no longer be restored.
 */
#include "screen/lesson_model.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Snapshot {
    LessonState state;
    std::vector<std::int16_t> values;
    std::vector<bool> finals;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Reads what the model shows at the moment, which after showAt may be an earlier step. Position 0
// is copied too.
Snapshot snapshotOf(const LessonModel& model) {
    Snapshot snapshot{model.state(), {}, {}};
    for (int i = 0; i <= model.count(); ++i) {
        snapshot.values.push_back(model.value(i));
        snapshot.finals.push_back(model.isFinal(i));
    }
    return snapshot;
}

// Step k of a small record: values, the state's fields and final flags change.
void playStep(LessonModel& model, int k) {
    // Steps write only elements 1 to 5, each repeatedly, so going back must restore earlier
    // written values as well as the first ones.
    model.setValue(k % 5 + 1, static_cast<std::int16_t>(100 + k));
    LessonState& state = model.live();
    state.line = static_cast<std::int16_t>(k % 7);
    state.variables[1] = 3 * k;
    state.variableSet[1] = true;
    state.compared = {static_cast<std::int16_t>(k % 5), static_cast<std::int16_t>(k % 3)};
    state.regions[0] = {1, static_cast<std::int16_t>(k % 6)};
    // Step 4 makes element 1 final and step 20 element 5; element 6 stays open.
    if (k % 4 == 0) {
        model.setFinal(k / 4, k / 4);
    }
}

class LessonModelTest : public testing::Test {
  protected:
    explicit LessonModelTest(std::size_t kept = std::size_t{1} << 22) : model(kept) {
        const std::array<std::int16_t, 7> values{461, 20, 30, 40, 50, 60, 70};
        model.start(values.data(), 6);
        marks.push_back(model.mark());
        snapshots.push_back(snapshotOf(model));
        for (int k = 1; k <= 20; ++k) {
            playStep(model, k);
            marks.push_back(model.mark());
            snapshots.push_back(snapshotOf(model));
        }
    }

    LessonModel model;
    std::vector<std::uint64_t> marks;
    std::vector<Snapshot> snapshots;
};

TEST_F(LessonModelTest, EveryMarkGivesBackItsStateInAnyOrderAndTheLiveOneAfter) {
    // The order mixes long jumps both ways with a single step back, from 13 to 12.
    for (const std::size_t step : {5u, 0u, 20u, 13u, 12u, 1u, 19u}) {
        model.showAt(marks[step]);
        EXPECT_EQ(snapshotOf(model), snapshots[step]) << "step " << step;
    }
    model.showAt(marks.back() + 100);
    EXPECT_EQ(snapshotOf(model), snapshots.back()) << "beyond the newest: live";
}

TEST_F(LessonModelTest, AChangeWhileAnEarlierStepIsShownGoesOnFromTheLiveState) {
    model.showAt(marks[3]);
    // Step 21 writes 121 to element 2 and 3 * 21 = 63 to variable 1, although step 3 is on show.
    playStep(model, 21);
    const std::uint64_t mark = model.mark();
    model.showAt(marks[20]);
    EXPECT_EQ(snapshotOf(model), snapshots[20]) << "nothing lost of the steps after 3";
    model.showAt(mark);
    EXPECT_EQ(model.value(21 % 5 + 1), 121);
    EXPECT_EQ(model.state().variables[1], 63);
}

class ShortLessonModelTest : public LessonModelTest {
  protected:
    // Twenty steps make more changes than this limit holds, so the first ones are dropped.
    ShortLessonModelTest() : LessonModelTest(30) {}
};

TEST_F(ShortLessonModelTest, AMarkOlderThanTheKeptChangesGivesTheOldestStateKept) {
    model.showAt(marks[0]);
    const Snapshot oldest = snapshotOf(model);
    EXPECT_FALSE(oldest == snapshots[0]) << "the first changes are gone";
    model.showAt(marks[20]);
    EXPECT_EQ(snapshotOf(model), snapshots[20]) << "the live state is whole";
    model.showAt(marks[19]);
    EXPECT_EQ(snapshotOf(model), snapshots[19]) << "a recent step is whole";
}

} // namespace
