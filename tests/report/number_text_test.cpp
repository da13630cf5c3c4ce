/*
 * Checks how durations and slopes are written for readers, with a decimal comma, and how fixedText
 * writes numbers with a point.
 */
#include "report/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, DurationsWithThreeSignificantDigits) {
    // The unit follows from the rounded value: 999'600 ns would round to 1000 µs and so becomes
    // 1,00 ms. Milliseconds are the largest unit here, so 1'234'567'890 ns is rounded to 1230 ms.
    const struct {
        std::int64_t nanos;
        const char* text;
    } cases[] = {
        {0, "0 µs"},
        {52, "0,0520 µs"},
        {412, "0,412 µs"},
        {1000, "1,00 µs"},
        {1234, "1,23 µs"},
        {12345, "12,3 µs"},
        {123456, "123 µs"},
        {999'400, "999 µs"},
        {999'600, "1,00 ms"},
        {1'000'000, "1,00 ms"},
        {23'456'789, "23,5 ms"},
        {123'456'789, "123 ms"},
        {1'234'567'890, "1230 ms"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(durationText(c.nanos), c.text) << c.nanos;
    }
}

TEST(NumberTextTest, SlopesAndFixedNumbers) {
    EXPECT_EQ(slopeText(2.004), "2,00");
    EXPECT_EQ(slopeText(1.176), "1,18");
    EXPECT_EQ(slopeText(std::nullopt), "–");
    EXPECT_EQ(fixedText(1.23456, 4), "1.2346");
    EXPECT_EQ(fixedText(-0.5, 2), "-0.50");
}

} // namespace
