/*
 * Checks the generated test data for each degree of order: exact values for the two ramps, ranges
 * and spread for the random kinds. Data lies in the global elements from index 1 to elementCount,
 * with a sentinel at index 0 and a second copy in savedElements. The random kinds take their seed
 * from the time of day, so the tests set a fake clock before generating to get the same or
 * different data at will. The last test gives the seed directly instead.
 */
#include "data/elements.h"
#include "data/random_source.h"
#include "data/test_data.h"
#include "support/fake_clock.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

class TestDataTest : public ::testing::Test {
  protected:
    ScopedFakeClock fake;

    // The count must be set first, because generateTestData takes only the degree and fills as
    // many elements as the current count says.
    void generate(int n, std::int16_t degree) {
        setElementCount(static_cast<std::int16_t>(n));
        generateTestData(degree);
    }
    // Returns a copy without the sentinel, so it can still be compared after the next generation
    // overwrites the array. Its index 0 is elements[1].
    std::vector<std::int16_t> data() const {
        return {elements.begin() + 1, elements.begin() + 1 + elementCount};
    }
};

struct RampPoint {
    int n;
    std::int16_t degree;
    int index;
    std::int16_t value;
};

// Values start at 20 and grow by 440 / n per step, cut to whole numbers; reversed order has i - 1
// steps at index i, sorted order n - i. For n = 50 the step is 8.8, so 49 steps give 451.2, thus
// 451. The sum is accumulated, and rounding can leave it just under a whole number: 35 steps of
// 8.8 should make 328, but 327 is expected. Multiplying instead of adding up could break such
// points.
const RampPoint rampPoints[] = {
    {50, sortedDegree, 50, 20},        {50, sortedDegree, 49, 28},
    {50, sortedDegree, 48, 37},        {50, sortedDegree, 1, 451},
    {50, sortedDegree, 15, 327},       {50, reversedDegree, 1, 20},
    {50, reversedDegree, 36, 327},     {50, reversedDegree, 50, 451},
    {100, reversedDegree, 36, 173},    {100, reversedDegree, 96, 437},
    {100, reversedDegree, 11, 64},     {5000, reversedDegree, 12, 20},
    {5000, reversedDegree, 13, 21},    {5000, reversedDegree, 125, 30},
    {5000, reversedDegree, 126, 30},   {5000, reversedDegree, 127, 31},
    {5000, reversedDegree, 5000, 459}, {100, sortedDegree, 100, 20},
};

TEST_F(TestDataTest, RampHasTheAccumulatedValues) {
    for (const RampPoint& p : rampPoints) {
        generate(p.n, p.degree);
        EXPECT_EQ(elements[p.index], p.value)
            << "n=" << p.n << " degree=" << p.degree << " index=" << p.index;
    }
    generate(5000, reversedDegree);
    // The step is 440 / 5000 = 0.088; eleven steps make 0.968, still below 1, so index 12 keeps
    // the value 20.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(elements[i], 20) << i;
    }
}

TEST_F(TestDataTest, RampEndsAtTheLargestValuePerCount) {
    const std::pair<int, int> largest[] = {{50, 451},   {100, 455},  {300, 458}, {600, 459},
                                           {1250, 459}, {2500, 459}, {5000, 459}};
    // The last element is n - 1 steps from 20, so short ramps stop before 459: for n = 100 it is
    // 20 + 99 * 4.4 = 455.6, cut to 455.
    for (auto [n, top] : largest) {
        generate(n, reversedDegree);
        EXPECT_EQ(elements[1], 20) << n;
        EXPECT_EQ(elements[n], top) << n;
        EXPECT_TRUE(std::is_sorted(elements.begin() + 1, elements.begin() + 1 + n)) << n;
    }
}

TEST_F(TestDataTest, RampValuesOccurAsOftenAsTheStepAllows) {
    struct Multiplicity {
        int n;
        int fewer, fewerCount, more, moreCount;
    };
    // Each row adds up to n: for 1250, 70 values twice and 370 three times give 140 + 1110. Up to
    // 300 elements the step exceeds 1, so no value repeats and both halves of the row are the
    // same.
    const Multiplicity cases[] = {{50, 1, 50, 1, 50},     {300, 1, 300, 1, 300},
                                  {600, 1, 280, 2, 160},  {1250, 2, 70, 3, 370},
                                  {2500, 5, 140, 6, 300}, {5000, 11, 280, 12, 160}};
    for (const Multiplicity& c : cases) {
        generate(c.n, reversedDegree);
        std::map<int, int> occurrences;
        for (std::int16_t v : data()) {
            ++occurrences[v];
        }
        std::map<int, int> histogram; // occurrence count -> number of values
        for (auto [value, count] : occurrences) {
            ++histogram[count];
        }
        // Where both occurrence counts are equal, the histogram entry is added once, not twice.
        // The sum must cover all values, so no third occurrence count can exist.
        EXPECT_EQ(histogram[c.fewer] + (c.fewer == c.more ? 0 : histogram[c.more]),
                  static_cast<int>(occurrences.size()))
            << c.n;
        EXPECT_EQ(histogram[c.fewer], c.fewerCount) << c.n;
        EXPECT_EQ(histogram[c.more], c.moreCount) << c.n;
        // From 600 elements on the step is below 1, so no value between 20 and 459 is skipped.
        if (c.n >= 600) {
            EXPECT_EQ(occurrences.size(), 440u) << c.n;
        }
    }
}

TEST_F(TestDataTest, UnsortedValuesStayInRange) {
    generate(5000, unsortedDegree);
    for (std::int16_t v : data()) {
        ASSERT_GE(v, 20);
        ASSERT_LE(v, 459);
    }
    // A loose bound on the spread: 5000 draws from 440 values should hit nearly all of them,
    // without tying the test to one random sequence.
    EXPECT_GT(std::set<std::int16_t>(elements.begin() + 1, elements.begin() + 5001).size(), 400u);
}

TEST_F(TestDataTest, NearlySortedValuesLieInTheirWindows) {
    for (int n : {50, 100, 300, 600, 1250, 2500, 5000}) {
        for (int round = 0; round < 3; ++round) {
            fake.clock.time.hundredths = static_cast<std::uint16_t>(round);
            generate(n, nearlyReversedDegree);
            for (int i = 1; i <= n; ++i) {
                // The centre of the window is the plain ramp value at this index. For n = 50 and i
                // = 2 it is 28, so the element may lie in 20..77, the lower end being cut from
                // -22.
                const int t = rampValue(i - 1, n);
                ASSERT_GE(elements[i], std::max(t - 50, 20)) << n << " " << i;
                ASSERT_LE(elements[i], std::min(t + 49, 459)) << n << " " << i;
            }
            generate(n, nearlySortedDegree);
            for (int i = 1; i <= n; ++i) {
                // Sorted order runs down, so the first element is n - 1 steps up the ramp and the
                // last is at step 0.
                const int t = rampValue(n - i, n);
                ASSERT_GE(elements[i], std::max(t - 50, 20)) << n << " " << i;
                ASSERT_LE(elements[i], std::min(t + 49, 459)) << n << " " << i;
            }
        }
    }
}

TEST_F(TestDataTest, WindowsAreCutAtBothEnds) {
    // With 50 elements a[1] of degree 3 lies in 20..69 and a[50] in 401..459;
    // over many seeds both ends of both windows are reached.
    int low1 = 500, high1 = 0, low50 = 500, high50 = 0;
    // Seconds and minutes are split from the counter so that all 400 times, and with them the
    // seeds, differ.
    for (int seed = 0; seed < 400; ++seed) {
        fake.clock.time.second = static_cast<std::uint16_t>(seed % 60);
        fake.clock.time.minute = static_cast<std::uint16_t>(seed / 60);
        generate(50, nearlyReversedDegree);
        low1 = std::min<int>(low1, elements[1]);
        high1 = std::max<int>(high1, elements[1]);
        low50 = std::min<int>(low50, elements[50]);
        high50 = std::max<int>(high50, elements[50]);
    }
    // Exact ends, not just limits: a window that is too narrow fails here as well as one that is
    // too wide.
    EXPECT_EQ(low1, 20);
    EXPECT_EQ(high1, 69);
    EXPECT_EQ(low50, 401);
    EXPECT_EQ(high50, 459);
}

TEST_F(TestDataTest, ConstantFillsOneValue) {
    generate(600, constantDegree);
    const std::int16_t c = elements[1];
    EXPECT_GE(c, 20);
    EXPECT_LE(c, 459);
    for (std::int16_t v : data()) {
        ASSERT_EQ(v, c);
    }
}

TEST_F(TestDataTest, TwoElementsToInsertReplaceTheMiddleAndTheLast) {
    // The sorted ramp does not depend on the clock, so one copy serves as the reference for all
    // seeds below.
    generate(50, sortedDegree);
    const std::vector<std::int16_t> sorted = data();
    bool middleDiffered = false;
    bool lastDiffered = false;
    // A single draw may happen to equal the value it replaces, so a difference is required only
    // once over the 20 seeds.
    for (int seed = 0; seed < 20; ++seed) {
        fake.clock.time.hundredths = static_cast<std::uint16_t>(seed);
        generate(50, twoToInsertDegree);
        for (int i = 1; i <= 50; ++i) {
            if (i == 25 || i == 50) {
                ASSERT_GE(elements[i], 20);
                ASSERT_LE(elements[i], 459);
            } else {
                ASSERT_EQ(elements[i], sorted[i - 1]) << i;
            }
        }
        middleDiffered |= elements[25] != sorted[24];
        lastDiffered |= elements[50] != sorted[49];
    }
    EXPECT_TRUE(middleDiffered);
    EXPECT_TRUE(lastDiffered);
}

TEST_F(TestDataTest, RampsRepeatAndRandomDegreesChangeWithTheClock) {
    for (std::int16_t degree = 0; degree <= 6; ++degree) {
        fake.clock.time = {10, 15, 30, 75};
        generate(600, degree);
        const std::vector<std::int16_t> first = data();
        fake.clock.time = {10, 15, 31, 2};
        generate(600, degree);
        // The two clock times are 27 hundredths apart. Only the ramps may ignore that; the
        // comparison below also fails if a random degree repeats itself.
        const bool fixed = degree == reversedDegree || degree == sortedDegree;
        EXPECT_EQ(data() == first, fixed) << "degree " << degree;
    }
}

TEST_F(TestDataTest, GenerationKeepsACopyAndSetsTheSentinel) {
    elements[0] = 7;
    generate(300, unsortedDegree);
    EXPECT_EQ(elements[0], 461);
    // 301 entries: the sentinel is part of the saved copy, along with the 300 elements.
    EXPECT_TRUE(std::equal(elements.begin(), elements.begin() + 301, savedElements.begin()));
}

TEST_F(TestDataTest, RestorePutsBackDataAndSentinelOnly) {
    generate(5000, unsortedDegree);
    generate(50, sortedDegree);
    const std::int16_t above = elements[51];
    // 19 is below every generated value, so an entry that was not restored cannot pass for data.
    // Index 0 is overwritten too.
    std::fill_n(elements.begin(), 51, std::int16_t{19});
    restoreElements();
    EXPECT_EQ(elements[0], 461);
    EXPECT_EQ(elements[50], 20);
    EXPECT_EQ(elements[1], 451);
    EXPECT_EQ(elements[51], above);
}

TEST_F(TestDataTest, EntriesAboveTheCountAreLeftAlone) {
    generate(5000, constantDegree);
    const ElementArray before = elements;
    generate(100, reversedDegree);
    EXPECT_TRUE(std::equal(elements.begin() + 101, elements.end(), before.begin() + 101));
    // The first generation saved the same 5000 values, so one copy serves as reference for both
    // arrays.
    EXPECT_TRUE(std::equal(savedElements.begin() + 101, savedElements.end(), before.begin() + 101));
}

// A given seed gives the data the clock gives at the time of day with that seed.
TEST_F(TestDataTest, ASeedGivesTheDataOfTheTimeOfDayWithThatSeed) {
    fake.clock.time = {10, 15, 30, 75};
    const std::uint32_t seed = seedOfTime(fake.clock.time);
    // The seed is the number of hundredths since midnight, here 36930 seconds and 75 hundredths,
    // or 3693075.
    EXPECT_EQ(seed, ((10u * 60 + 15) * 60 + 30) * 100 + 75);
    EXPECT_EQ(seedOfTime({23, 59, 59, 99}), 8639999u);
    for (std::int16_t degree = 0; degree <= twoToInsertDegree; ++degree) {
        generate(600, degree);
        const std::vector<std::int16_t> byClock = data();
        // The element count is still 600 from generate above; this call sets only the data.
        generateTestDataFromSeed(degree, seed);
        EXPECT_EQ(data(), byClock) << degree;
        EXPECT_EQ(savedElements[0], sentinelValue);
        EXPECT_TRUE(std::equal(elements.begin(), elements.begin() + 601, savedElements.begin()));
    }
    generateTestDataFromSeed(unsortedDegree, 1);
    const std::vector<std::int16_t> one = data();
    generateTestDataFromSeed(unsortedDegree, 2);
    EXPECT_NE(data(), one);
    // Seed 1 must give the same data again although another seed was used in between, so no random
    // state may carry over from call to call.
    generateTestDataFromSeed(unsortedDegree, 1);
    EXPECT_EQ(data(), one);
}

} // namespace
