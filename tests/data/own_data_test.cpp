/*
 * Checks how a user's own 64-bit numbers are turned into element values from 20 to 459, and how
 * those values become the data to sort. The order is turned round on the way: the largest number
 * gets 20, the smallest 459. valuesOfNumbers gives no result when there are more distinct numbers
 * than values, so each test confirms a result before reading it. The last test works on the global
 * element arrays.
 */
#include "data/elements.h"
#include "data/own_data.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

struct MappingCase {
    const char* name;
    std::vector<std::int64_t> numbers;
    std::vector<std::int16_t> values;
};

// The distinct numbers evenly from 459 (the smallest) to 20 (the largest),
// rounded to the nearest row; equal numbers share their value.
const MappingCase mappingCases[] = {
    {"five numbers", {5, 3, 8, 1, 9}, {239, 349, 130, 459, 20}},
    {"two", {2, 1}, {20, 459}},
    {"equal numbers", {4, -4, 4, 4}, {20, 459, 20, 20}},
    {"all equal: the middle", {7, 7, 7}, {239, 239, 239}},
    {"the whole 64-bit range",
     {std::numeric_limits<std::int64_t>::max(), 0, std::numeric_limits<std::int64_t>::min()},
     {20, 239, 459}},
    {"four distinct", {10, 20, 30, 40}, {459, 313, 166, 20}},
};

TEST(OwnDataTest, NumbersBecomeValuesByTheirMagnitudes) {
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(c.name);
        // With d distinct numbers, the one of rank k from below gets 459 - 439 * k / (d - 1),
        // rounded. For 10, 20, 30, 40 that is 459, 312.67, 166.33 and 20, hence 313 and 166. In
        // the first case 5 has rank 2 of 5: the exact 239.5 is expected as 239.
        const std::optional<std::vector<std::int16_t>> values = valuesOfNumbers(c.numbers);
        ASSERT_TRUE(values);
        EXPECT_EQ(*values, c.values);
    }
}

// Every pair compares as the numbers do (a larger number: a smaller value),
// equal numbers stay equal, and every value lies in 20..459.
TEST(OwnDataTest, EveryComparisonComesOutAsForTheNumbers) {
    std::mt19937 random(26);
    // A spread of 3 allows just seven different numbers, so equal pairs are plentiful; the widest
    // one makes repeats rare.
    for (const int spread : {3, 50, 1000, 1 << 30}) {
        std::vector<std::int64_t> numbers;
        std::uniform_int_distribution<std::int64_t> draw(-spread, spread);
        for (int i = 0; i < 300; ++i) {
            numbers.push_back(draw(random));
        }
        if (distinctNumbers(numbers) > mostDistinctNumbers) {
            numbers.resize(200);
        }
        const std::optional<std::vector<std::int16_t>> values = valuesOfNumbers(numbers);
        ASSERT_TRUE(values) << spread;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ASSERT_GE((*values)[i], 20);
            ASSERT_LE((*values)[i], 459);
            for (std::size_t j = 0; j < numbers.size(); ++j) {
                ASSERT_EQ(numbers[i]<numbers[j], (*values)[i]>(*values)[j]) << i << ", " << j;
                ASSERT_EQ(numbers[i] == numbers[j], (*values)[i] == (*values)[j]) << i << ", " << j;
            }
        }
    }
}

TEST(OwnDataTest, FourHundredFortyDistinctNumbersTakeEveryValueAndOneMoreIsTooMany) {
    std::vector<std::int64_t> numbers;
    // 440 numbers fill 20..459 exactly, so neighbouring ranks are one value apart and the k-th
    // number becomes 459 - k.
    for (std::int64_t n = 0; n < 440; ++n) {
        numbers.push_back(n * 1000 - 7);
    }
    const std::optional<std::vector<std::int16_t>> values = valuesOfNumbers(numbers);
    ASSERT_TRUE(values);
    for (std::size_t k = 0; k < values->size(); ++k) {
        EXPECT_EQ((*values)[k], 459 - static_cast<int>(k));
    }
    numbers.push_back(1);
    EXPECT_EQ(distinctNumbers(numbers), 441U);
    EXPECT_FALSE(valuesOfNumbers(numbers));
    numbers.back() = -7; // a repeat is no new value
    // There are still 441 numbers but 440 distinct ones: the limit applies to distinct numbers,
    // not to the length.
    EXPECT_TRUE(valuesOfNumbers(numbers));
}

TEST(OwnDataTest, OwnValuesBecomeTheDataWithTheSentinelAndTheSavedCopy) {
    const std::vector<std::int16_t> values{239, 349, 130, 459, 20};
    // Cleared first, so the sentinel found afterwards must come from useElements.
    elements[0] = 0;
    useElements(values);
    EXPECT_EQ(elementCount, 5);
    EXPECT_EQ(elements[0], sentinelValue);
    EXPECT_EQ(std::vector<std::int16_t>(elements.begin() + 1, elements.begin() + 6), values);
    // Damages the third value, 130, which must then return from the saved copy.
    elements[3] = 1;
    restoreElements();
    EXPECT_EQ(elements[3], 130);
}

} // namespace
