#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/step_waits.h"

#include <gtest/gtest.h>

namespace {

constexpr WaitByCount waits{.at50 = 30, .at100 = 20, .at300 = 4, .at600 = 3};
constexpr FallingWait falling{.base = 43.0, .perElement = 0.054};

struct WaitCase {
    std::int16_t count;
    unsigned byCountMs;
    unsigned fallingMs;
};

// The falling wait holds for any count, truncated and never below 0; the
// table has a wait for the four filmed counts, which a film of another count
// up to 600 takes from the next larger of them.
const WaitCase waitCases[] = {
    {2, 30, 42},  {50, 30, 40}, {51, 20, 40}, {100, 20, 37}, {101, 4, 37}, {300, 4, 26},
    {301, 3, 26}, {600, 3, 10}, {601, 0, 10}, {796, 0, 0},   {1250, 0, 0},
};

TEST(StepWaits, ChosenByTheElementCountWhileFilming) {
    setGraphicsOn(true);
    for (const WaitCase& c : waitCases) {
        setElementCount(c.count);
        EXPECT_EQ(stepWaitMs(waits), c.byCountMs) << c.count;
        EXPECT_EQ(stepWaitMs(falling), c.fallingMs) << c.count;
    }
    setGraphicsOn(false);
}

TEST(StepWaits, AreZeroWithoutGraphics) {
    setGraphicsOn(false);
    for (const WaitCase& c : waitCases) {
        setElementCount(c.count);
        EXPECT_EQ(stepWaitMs(waits), 0u) << c.count;
        EXPECT_EQ(stepWaitMs(falling), 0u) << c.count;
    }
}

} // namespace
