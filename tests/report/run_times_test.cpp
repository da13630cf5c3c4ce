/*
 * Checks the store that gathers the run times of a measurement and gives their count, minimum and
 * median. Instead of keeping each run it counts runs in classes of nearly equal times:
 * runTimeClass gives the class of a time and runTimeOfClass the time that stands for it. Count and
 * minimum are therefore exact, while the median of long runs is close to the true one. The tests
 * check the classes themselves, the figures and the memory used.
 */
#include "report/run_times.h"
#include "support/heap_in_use.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

RunTimes gathered(const std::vector<std::int64_t>& runs) {
    RunTimes times;
    for (const std::int64_t run : runs) {
        times.add(run);
    }
    return times;
}

TEST(RunTimesTest, MedianAndMinimumOfShortRunsAreExact) {
    // The runs are not sorted, so the order of arrival must not matter. In 1, 2, 3, 100, 511 the
    // middle one is 3, whatever the size of the outer ones.
    const struct {
        std::vector<std::int64_t> runs;
        std::int64_t median;
        std::int64_t minimum;
    } cases[] = {
        {{5, 3, 9}, 5, 3},  {{4, 1, 3, 2}, 2, 1}, // even: the mean of 2 and 3, rounded down
        {{10, 20}, 15, 10}, {{7, 7, 7, 7, 1}, 7, 1}, {{100, 1, 511, 2, 3}, 3, 1}, {{0}, 0, 0},
    };
    for (const auto& c : cases) {
        const RunTimes times = gathered(c.runs);
        EXPECT_EQ(times.median(), c.median);
        EXPECT_EQ(times.minimum(), c.minimum);
        EXPECT_EQ(times.count(), static_cast<std::int64_t>(c.runs.size()));
    }
}

TEST(RunTimesTest, WithoutRunsEverythingIsZero) {
    const RunTimes times;
    EXPECT_EQ(times.count(), 0);
    EXPECT_EQ(times.median(), 0);
    EXPECT_EQ(times.minimum(), 0);
}

// Every time from 512 ns to an hour falls into a class whose time is within
// 0.2 % of it; classes follow the order of the times.
TEST(RunTimesTest, LongerRunsAreToldWithinATenthOfAPercentOrTwo) {
    // A fixed seed, so that a failure can be repeated.
    std::mt19937_64 random(5);
    std::uint32_t previousClass = 0;
    std::int64_t previous = 0;
    for (int i = 0; i < 200000; ++i) {
        // Drawn as an exponent, so every power of two gets its share of tries: 2^9 is 512 ns and
        // 2^41.7 about 3570 s. Drawn evenly in nanoseconds, hardly a short time would appear.
        const double octaves = std::uniform_real_distribution<double>(9, 41.7)(random);
        const auto nanos = static_cast<std::int64_t>(std::exp2(octaves));
        const std::int64_t told = runTimeOfClass(runTimeClass(nanos));
        EXPECT_LE(std::abs(double(told - nanos)), 0.002 * double(nanos)) << nanos;
        // The time told for a class must lie in that class, or telling it again would shift it.
        EXPECT_EQ(runTimeClass(told), runTimeClass(nanos)) << nanos;
        if (nanos > previous) {
            EXPECT_GE(runTimeClass(nanos), previousClass) << previous << " " << nanos;
        }
        previous = nanos;
        previousClass = runTimeClass(nanos);
    }
    // The random pairs above lie far apart. Here each neighbour is compared, across the step at
    // 512 where single values give way to wider classes.
    for (std::int64_t nanos = 0; nanos < 2048; ++nanos) {
        EXPECT_LE(runTimeClass(nanos), runTimeClass(nanos + 1)) << nanos;
    }
    EXPECT_EQ(runTimeOfClass(runTimeClass(511)), 511);
    const RunTimes times = gathered({1'000'003, 1'000'001, 999'999});
    // 2000 ns is the 0.2 % allowed at a millisecond.
    EXPECT_NEAR(double(times.median()), 1'000'001.0, 2000.0);
    EXPECT_EQ(times.minimum(), 999'999) << "the minimum stays exact";
    // The class of 16244 ns stands for 16239 ns: the median stays within the runs.
    EXPECT_EQ(gathered({16244, 16250, 16244}).median(), 16244);
    // A single run is its own median, although its class stands for 5 ns less.
    EXPECT_EQ(gathered({16244}).median(), 16244);
}

TEST(RunTimesTest, TheMedianOfManyRunsFallsBetweenTheTwoMiddleOnes) {
    RunTimes times;
    for (int i = 0; i < 100000; ++i) {
        times.add(52);
        times.add(60);
    }
    EXPECT_EQ(times.count(), 200000);
    EXPECT_EQ(times.median(), 56) << "between the 100000th run (52) and the 100001st (60)";
}

// Millions of runs of widely spread times take no more room than a few
// thousand: what the median needs is kept in a bounded space.
TEST(RunTimesTest, MillionsOfRunsInBoundedMemory) {
    std::mt19937_64 random(11);
    // Half of the times lie below 200 µs, with a long tail above, so many different classes are in
    // use.
    std::lognormal_distribution<double> spread(std::log(2e5), 1.0);
    RunTimes times;
    // The first runs take the room for the common classes before the heap is measured, so that
    // what is compared is the growth from further runs.
    for (int i = 0; i < 5000; ++i) {
        times.add(static_cast<std::int64_t>(spread(random)));
    }
    const std::size_t before = heapInUse();
    std::vector<std::int64_t> all;
    for (int i = 0; i < 3'000'000; ++i) {
        const auto run = static_cast<std::int64_t>(spread(random));
        times.add(run);
        if (i % 1000 == 0) {
            all.push_back(run);
        }
    }
    // The sample itself lies on the heap and is counted in the growth, with its capacity rather
    // than its size. Beyond it 64 KiB are allowed; keeping three million runs of 8 bytes would
    // take 24 MB.
    const std::size_t sample = all.capacity() * sizeof(std::int64_t);
    EXPECT_LT(heapGrowth(before, heapInUse()), sample + 64U * 1024)
        << "bytes more for three million runs";
    EXPECT_EQ(times.count(), 3'005'000);
    // Puts the middle value of the 3000 sampled runs in its place without sorting the rest. The 3
    // % below allow for chance in so small a sample, far more than the error of a class.
    std::nth_element(all.begin(), all.begin() + static_cast<long>(all.size() / 2), all.end());
    EXPECT_NEAR(double(times.median()), double(all[all.size() / 2]),
                0.03 * double(all[all.size() / 2]))
        << "the median of a sample of the runs lies close";
}

} // namespace
