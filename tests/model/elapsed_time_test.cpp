/*
 * Checks the text made from two clock readings, minutes, seconds and hundredths with whole hours
 * dropped, and the reading of the clock itself. The first test runs over a table of start and end
 * times; the second replaces the platform clock by a fake one.
 */
#include "model/elapsed_time.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

namespace {

struct ElapsedCase {
    ClockReading start;
    ClockReading end;
    const char* text;
};

// The fifth case spans 1:59:59,99 and shows 59:59,99. In the last, 4 - 5 hundredths borrows
// through seconds and minutes, turning 10 minutes into 09:59,99.
const ElapsedCase elapsedCases[] = {
    {{10, 15, 30, 75}, {10, 16, 5, 20}, "00:34,45"},
    {{10, 59, 59, 99}, {11, 0, 0, 0}, "00:00,01"},
    {{10, 15, 30, 75}, {10, 15, 30, 75}, "00:00,00"},
    {{9, 58, 10, 0}, {10, 3, 12, 50}, "05:02,50"},   // change of hour
    {{9, 0, 0, 0}, {10, 59, 59, 99}, "59:59,99"},    // minus whole hours
    {{8, 20, 30, 50}, {9, 20, 10, 0}, "59:39,50"},   // same minute, borrow below zero
    {{8, 20, 30, 50}, {10, 20, 30, 49}, "59:59,99"}, // same minute, borrow through seconds
    {{12, 0, 0, 5}, {12, 10, 0, 4}, "09:59,99"},
};

TEST(ElapsedTimeTest, FormatsMinutesSecondsAndHundredths) {
    for (const ElapsedCase& c : elapsedCases) {
        EXPECT_EQ(formatElapsed(c.start, c.end), c.text)
            << c.start.minute << ":" << c.start.second << "," << c.start.hundredths << " -> "
            << c.end.minute << ":" << c.end.second << "," << c.end.hundredths;
    }
}

TEST(ElapsedTimeTest, ReadsThePlatformClock) {
    ScopedFakeClock fake;
    // Four different values, so two fields mixed up would show.
    fake.clock.time = {23, 59, 58, 7};
    const ClockReading r = readClock();
    EXPECT_EQ(r.hour, 23);
    EXPECT_EQ(r.minute, 59);
    EXPECT_EQ(r.second, 58);
    EXPECT_EQ(r.hundredths, 7);
}

} // namespace
