/*
 * Checks how the cost of drawing and the waits of a film turn into sleeps. The fixture tests draw
 * and delay through a whole film at 15 us a mark, then compare the sleep lengths the fake clock
 * noted. The Pacer tests hand in the time as an argument, so they need no clock. The fixture sets
 * the cost before it enters graphics mode and clears the sleeps last, so a test sees its own
 * alone.
 */
#include "platform/clock/clock.h"
#include "platform/film/pacer.h"
#include "platform/film_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class PacingTest : public GraphicsTest {
  protected:
    PacingTest() {
        film.setMarkCostMicros(15);
        film.enterGraphicsMode(); // starts the time line with the cost in force
        fake.clock.sleeps.clear();
    }

    void drawPixels(int count) {
        for (int i = 0; i < count; ++i) {
            film.putPixel(i % 640, i / 640, 12);
        }
    }

    std::vector<std::int64_t>& sleeps() { return fake.clock.sleeps; }
};

// A sleep falls due once 1000 us are owed, and 67 marks of 15 us make 1005. Two such sleeps pay
// for 134 marks; the other 66 leave 990 us.
TEST_F(PacingTest, MarkCostIsPaidInSleepsOfAtLeastAMillisecond) {
    drawPixels(200);
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{1005, 1005}));
    film.delay(5); // the 990 us still owed come first
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{1005, 1005, 5990}));
    EXPECT_EQ(fake.clock.micros, 200 * 15 + 5000);
}

TEST_F(PacingTest, BarsAreMarksButLinesTextAndClearingCostNothing) {
    film.setFillStyle(gfx::FillPattern::solid, 12);
    // 67 is the least number of marks that reaches a millisecond.
    for (int i = 0; i < 67; ++i) {
        film.bar(10, 10, 15, 15);
    }
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{1005}));
    sleeps().clear();
    for (int i = 0; i < 200; ++i) {
        film.line(10, 1, 10, 470);
        film.outTextAt(15, 6, "Betrag");
        film.clearScreen();
    }
    EXPECT_TRUE(sleeps().empty());
}

TEST_F(PacingTest, NoCostNoSleep) {
    film.setMarkCostMicros(0);
    drawPixels(1000);
    film.delay(0);
    EXPECT_TRUE(sleeps().empty());
    EXPECT_EQ(fake.clock.micros, 0);
}

TEST_F(PacingTest, ZeroWaitOnlyPaysTheCostOwed) {
    film.delay(0);
    EXPECT_TRUE(sleeps().empty());
    drawPixels(10);
    film.delay(0);
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{150}));
}

// Wakes every sleep a little late, as a real clock does.
class LateClock final : public Clock {
  public:
    TimeOfDay timeOfDay() override { return {}; }
    std::int64_t nowMicros() override { return micros; }
    void sleepUntilMicros(std::int64_t deadline) override {
        requested.push_back(deadline - micros);
        micros = std::max(micros, deadline) + 300;
    }
    std::int64_t micros = 0;
    std::vector<std::int64_t> requested;
};

// The deadlines stay at 5000, 10000 and 15000 while the wakes come at 5300, 10300 and 15300. Waits
// counted from each wake would end at 15900.
TEST_F(PacingTest, WaitsRunAgainstAbsoluteDeadlinesSoOvershootDoesNotAddUp) {
    LateClock late;
    {
        const ScopedClock installed(late);
        film.enterGraphicsMode();
        for (int i = 0; i < 3; ++i) {
            film.delay(5);
        }
    }
    EXPECT_EQ(late.requested, (std::vector<std::int64_t>{5000, 4700, 4700}));
    EXPECT_EQ(late.micros, 15300);
}

// Without the limit the deadline of 30000 would already lie behind the clock's 100000 and there
// would be no sleep at all.
TEST_F(PacingTest, TimeLostBeyondTheLagLimitIsNotCaughtUp) {
    fake.clock.micros += 100000; // the program was held up
    film.delay(30);
    EXPECT_EQ(sleeps(), (std::vector<std::int64_t>{30000 - gfx::maximumLagMicros}));
}

TEST(PacerTest, OwedCostAndWaitsShareOneRunningDeadline) {
    gfx::Pacer pacer;
    pacer.start(1000);
    // The first 600 us move the deadline to 1600, too little for a sleep; the second makes it
    // 2200, which is 1200 ahead of now. The wait then adds to 2200 and not to the later 2500.
    EXPECT_FALSE(pacer.chargeMark(600, 1000));
    EXPECT_EQ(pacer.chargeMark(600, 1000), 2200);
    EXPECT_EQ(pacer.waitDeadline(10, 2500), 12200);
    EXPECT_EQ(pacer.waitDeadline(0, 12200), 12200);
}

TEST(PacerSpeedTest, EveryWaitAndTheDrawingCostTakeOneOverTheSpeed) {
    // A speed is a power of two: at 2 a mark costs 3.75 us, so 267 marks make 1001.25 and a sleep
    // of 1001; at -4 it costs 240 us and five marks make 1200.
    const struct {
        int speed;
        std::int64_t waitMicros; // of a wait of 10 ms
        std::int64_t costSleep;  // the first sleep of 15 us marks
    } cases[] = {
        {0, 10000, 1005},  {1, 5000, 1005},   {2, 2500, 1001},    {4, 625, 1000},
        {-1, 20000, 1020}, {-2, 40000, 1020}, {-4, 160000, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        gfx::Pacer pacer;
        pacer.start(0);
        pacer.setSpeed(c.speed, 0);
        EXPECT_EQ(pacer.waitDeadline(10, 0), c.waitMicros);
        pacer.start(0);
        std::optional<std::int64_t> sleep;
        // The time stays at 0, so the debt grows until a sleep is due.
        while (!sleep) {
            sleep = pacer.chargeMark(15, 0);
        }
        EXPECT_EQ(*sleep, c.costSleep) << "cost sleeps stay about a millisecond long";
    }
}

TEST(PacerSpeedTest, FasterSpeedsLoseNoFractionOfAMicrosecondOverAFilm) {
    gfx::Pacer pacer;
    pacer.start(0);
    pacer.setSpeed(4, 0);
    std::int64_t deadline = 0;
    // At speed 4 a mark costs 15/16 us. Asking for the deadline between marks must not round that
    // away, or the 1500 us would never add up.
    for (int i = 0; i < 1600; ++i) {
        deadline = pacer.waitDeadline(0, 0);
        pacer.chargeMark(15, 0);
    }
    deadline = pacer.waitDeadline(0, 0);
    EXPECT_EQ(deadline, 1600 * 15 / 16);
}

TEST(PacerSpeedTest, ANewSpeedStretchesWhatIsLeftOfTheRunningDeadline) {
    gfx::Pacer pacer;
    pacer.start(0);
    EXPECT_EQ(pacer.waitDeadline(1000, 0), 1000000);
    pacer.setSpeed(-2, 600000); // 400 ms left at x1: 1600 ms at x1/4
    EXPECT_EQ(pacer.deadline(), 2200000);
    pacer.setSpeed(-1, 1400000); // 800 ms left at x1/4: 400 ms at x1/2
    EXPECT_EQ(pacer.deadline(), 1800000);
    // Speeds beyond either end are clamped.
    pacer.setSpeed(9, 1800000);
    EXPECT_EQ(pacer.speed(), gfx::fastestSpeed);
    pacer.setSpeed(-9, 1800000);
    EXPECT_EQ(pacer.speed(), gfx::slowestSpeed);
}

TEST(PacerSpeedTest, AFilmStandingStillMovesItsTimeLineOnOrGivesUpTheRest) {
    gfx::Pacer pacer;
    pacer.start(0);
    pacer.waitDeadline(10, 0);
    pacer.shift(500000);
    EXPECT_EQ(pacer.deadline(), 510000);
    // Skipping only ever brings the deadline forward.
    pacer.skipTo(505000);
    EXPECT_EQ(pacer.deadline(), 505000);
    pacer.skipTo(600000); // a deadline already passed stays
    EXPECT_EQ(pacer.deadline(), 505000);
    EXPECT_EQ(pacer.waitDeadline(5, 505000), 510000);
}

TEST_F(GraphicsTest, OutsideGraphicsModeADelayIsAPlainWait) {
    film.leaveGraphicsMode();
    film.delay(7);
    // The wait reaches the clock as a plain delay in milliseconds.
    EXPECT_EQ(fake.clock.delays, (std::vector<unsigned>{7}));
}

} // namespace
