/*
 * Checks that the scoped fake clock takes over the free functions delayMs() and timeOfDay(), and
 * that the system clock stays within range and does not run backwards.
 */
#include "platform/clock/system_clock.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

TEST(ClockTest, FakeClockRecordsDelaysAndSetsTheTime) {
    ScopedFakeClock fake;
    fake.clock.time = {10, 15, 30, 75};
    // A delay of 0 is recorded as well; 0 + 5 ms give the 5000 microseconds below.
    delayMs(0);
    delayMs(5);
    EXPECT_EQ(fake.clock.delays, (std::vector<unsigned>{0, 5}));
    EXPECT_EQ(fake.clock.nowMicros(), 5000);
    const TimeOfDay t = timeOfDay();
    EXPECT_EQ(t.hour, 10);
    EXPECT_EQ(t.minute, 15);
    EXPECT_EQ(t.second, 30);
    EXPECT_EQ(t.hundredths, 75);
}

TEST(ClockTest, SystemClockGivesAValidTimeOfDay) {
    SystemClock clock;
    const TimeOfDay t = clock.timeOfDay();
    EXPECT_LE(t.hour, 23);
    EXPECT_LE(t.minute, 59);
    EXPECT_LE(t.second, 59);
    EXPECT_LE(t.hundredths, 99);
    const std::int64_t before = clock.nowMicros();
    clock.delayMs(0);
    EXPECT_GE(clock.nowMicros(), before);
}
