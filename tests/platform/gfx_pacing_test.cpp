/*
 * Checks the pacing of drawing through the free functions of gfx, and the Pacer on its own. The
 * fixture enters graphics mode a second time after setting a cost of 15 us a mark, and then drops
 * the sleeps noted so far. Tests draw, wait and compare the lengths of the sleeps with the sums
 * the marks and waits should give.
 */
#include "platform/gfx/pacer.h"
#include "platform/gfx_fixture.h"
#include "support/scoped_clock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class PacingTest : public GraphicsTest {
  protected:
    PacingTest() {
        gfx::setMarkCostMicros(15);
        gfx::enterGraphicsMode(); // starts the time line with the cost in force
        fake.clock.sleeps.clear();
    }

    static void drawPixels(int count) {
        for (int i = 0; i < count; ++i) {
            // Wraps at 640 columns, so 1000 pixels run on into the second row.
            gfx::putPixel(i % 640, i / 640, 12);
        }
    }

    std::vector<std::int64_t>& sleeps() { return fake.clock.sleeps; }
};

// Of the 3000 us for 200 marks, 2010 are paid in two sleeps of 67 marks each, and the wait pays
// the remaining 990 on top of its own 5000.
TEST_F(PacingTest, MarkCostIsPaidInSleepsOfAtLeastAMillisecond) {
    drawPixels(200);
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{1005, 1005}));
    gfx::delay(5); // the 990 us still owed come first
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{1005, 1005, 5990}));
    EXPECT_EQ(fake.clock.micros, 200 * 15 + 5000);
}

TEST_F(PacingTest, BarsAreMarksButLinesTextAndClearingCostNothing) {
    gfx::setFillStyle(gfx::FillPattern::solid, 12);
    for (int i = 0; i < 67; ++i) {
        gfx::bar(10, 10, 15, 15);
    }
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{1005}));
    // Cleared so that the second half starts from an empty list.
    sleeps().clear();
    for (int i = 0; i < 200; ++i) {
        gfx::line(10, 1, 10, 470);
        gfx::outTextAt(15, 6, "Betrag");
        gfx::clearScreen();
    }
    EXPECT_TRUE(sleeps().empty());
}

TEST_F(PacingTest, NoCostNoSleep) {
    gfx::setMarkCostMicros(0);
    drawPixels(1000);
    gfx::delay(0);
    EXPECT_TRUE(sleeps().empty());
    EXPECT_EQ(fake.clock.micros, 0);
}

TEST_F(PacingTest, ZeroWaitOnlyPaysTheCostOwed) {
    gfx::delay(0);
    EXPECT_TRUE(sleeps().empty());
    // Ten marks owe 150 us, too little for a sleep of their own; the zero wait collects them.
    drawPixels(10);
    gfx::delay(0);
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{150}));
}

// Wakes every sleep a little late, as a real clock does.
class LateClock final : public Clock {
  public:
    TimeOfDay timeOfDay() override { return {}; }
    std::int64_t nowMicros() override { return micros; }
    void sleepUntilMicros(std::int64_t deadline) override {
        requested.push_back(deadline - micros);
        // Even a deadline already passed costs 300 us, counted from now.
        micros = std::max(micros, deadline) + 300;
    }
    std::int64_t micros = 0;
    std::vector<std::int64_t> requested;
};

TEST_F(PacingTest, WaitsRunAgainstAbsoluteDeadlinesSoOvershootDoesNotAddUp) {
    LateClock late;
    {
        const ScopedClock installed(late);
        // Starts the time line anew on the late clock, at 0.
        gfx::enterGraphicsMode();
        for (int i = 0; i < 3; ++i) {
            gfx::delay(5);
        }
    }
    EXPECT_EQ(late.requested, (std::vector<std::int64_t>{5000, 4700, 4700}));
    EXPECT_EQ(late.micros, 15300);
}

TEST_F(PacingTest, TimeLostBeyondTheLagLimitIsNotCaughtUp) {
    fake.clock.micros += 100000; // the program was held up
    gfx::delay(30);
    // The time line is moved up to the lag limit behind now, so the wait is shortened by that much
    // at most.
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{30000 - gfx::maximumLagMicros}));
}

TEST(PacerTest, OwedCostAndWaitsShareOneRunningDeadline) {
    gfx::Pacer pacer;
    pacer.start(1000);
    EXPECT_FALSE(pacer.chargeMark(600, 1000));
    EXPECT_EQ(pacer.chargeMark(600, 1000), 2200);
    // 300 us late, yet the 10 ms are added to the deadline of 2200, which catches the lateness up.
    EXPECT_EQ(pacer.waitDeadline(10, 2500), 12200);
    EXPECT_EQ(pacer.waitDeadline(0, 12200), 12200);
}

TEST_F(GraphicsTest, OutsideGraphicsModeADelayIsAPlainWait) {
    gfx::leaveGraphicsMode();
    gfx::delay(7);
    EXPECT_EQ(fake.clock.delays, (std::vector<unsigned>{7}));
}

} // namespace
