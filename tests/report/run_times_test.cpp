#include "report/run_times.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

RunTimes gathered(std::vector<std::vector<std::int64_t>> passes) {
    RunTimes times;
    for (auto& pass : passes) {
        times.add(pass);
    }
    return times;
}

TEST(RunTimesTest, MedianMinimumAndTotalOverEveryPass) {
    const struct {
        std::vector<std::vector<std::int64_t>> passes;
        std::int64_t median;
        std::int64_t minimum;
    } cases[] = {
        {{{5, 3, 9}}, 5, 3},
        {{{9}, {3}, {5}}, 5, 3},
        {{{4, 1}, {3, 2}}, 2, 1},           // even: the mean of 2 and 3, rounded down
        {{{10, 20}}, 15, 10},               // even
        {{{7, 7, 7}, {7, 1}}, 7, 1},        // repeated values
        {{{100}, {1, 1000}, {2, 3}}, 3, 1}, // 1 2 3 100 1000
    };
    for (const auto& c : cases) {
        const RunTimes times = gathered(c.passes);
        std::int64_t total = 0;
        int count = 0;
        for (const auto& pass : c.passes) {
            for (const std::int64_t run : pass) {
                total += run;
                ++count;
            }
        }
        EXPECT_EQ(times.median(), c.median);
        EXPECT_EQ(times.minimum(), c.minimum);
        EXPECT_EQ(times.count(), count);
        EXPECT_EQ(times.total(), total);
    }
}

TEST(RunTimesTest, WithoutRunsEverythingIsZero) {
    const RunTimes times;
    EXPECT_EQ(times.count(), 0);
    EXPECT_EQ(times.median(), 0);
    EXPECT_EQ(times.minimum(), 0);
}

TEST(RunTimesTest, ManyEqualRunsStayExact) {
    RunTimes times;
    std::vector<std::int64_t> fast(100000, 52);
    std::vector<std::int64_t> slow(100000, 60);
    times.add(fast);
    times.add(slow);
    EXPECT_EQ(times.count(), 200000);
    EXPECT_EQ(times.median(), 56) << "between the 100000th run (52) and the 100001st (60)";
}

} // namespace
