/*
 * Turns arbitrary numbers into picture rows by rank: the distinct numbers are sorted, and each
 * input number's place among them decides its value. Only order and equality survive, not the
 * distances between numbers. An empty input gives an empty result.
 */
#include "data/own_data.h"

#include <algorithm>

namespace {
constexpr std::int64_t lowestValue = 20;
constexpr std::int64_t highestValue = 459;

std::vector<std::int64_t> sortedDistinct(std::span<const std::int64_t> numbers) {
    std::vector<std::int64_t> distinct(numbers.begin(), numbers.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

// The value of the number of that rank (0: the smallest) among count
// distinct ones: the range shared evenly, rounded to the nearest row.
std::int16_t valueOfRank(std::int64_t rank, std::int64_t count) {
    const std::int64_t span = highestValue - lowestValue;
    // Also keeps the divisor below from becoming zero.
    if (count <= 1) {
        return static_cast<std::int16_t>(lowestValue + span / 2);
    }
    // Adding half the divisor before dividing rounds to nearest. For rank 1 of 3: (2 * 439 + 2) /
    // 4 = 220, giving 459 - 220 = 239.
    const std::int64_t rise = (2 * rank * span + (count - 1)) / (2 * (count - 1));
    return static_cast<std::int16_t>(highestValue - rise);
}
} // namespace

std::size_t distinctNumbers(std::span<const std::int64_t> numbers) {
    return sortedDistinct(numbers).size();
}

std::optional<std::vector<std::int16_t>> valuesOfNumbers(std::span<const std::int64_t> numbers) {
    const std::vector<std::int64_t> distinct = sortedDistinct(numbers);
    // Up to 440 numbers the spacing is at least one row, so different numbers keep different
    // values.
    if (distinct.size() > mostDistinctNumbers) {
        return std::nullopt;
    }
    const auto count = static_cast<std::int64_t>(distinct.size());
    std::vector<std::int16_t> values;
    values.reserve(numbers.size());
    for (const std::int64_t number : numbers) {
        const auto rank =
            std::lower_bound(distinct.begin(), distinct.end(), number) - distinct.begin();
        values.push_back(valueOfRank(rank, count));
    }
    return values;
}
