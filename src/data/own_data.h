#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Numbers a user gives as the data of a film, as the program's values: the
// values 20..459 are rows of the picture, so a number's magnitude ("Betrag")
// is its height. The larger a number, the higher its mark and the smaller its
// value; equal numbers get equal values; the distinct numbers stand evenly
// spaced, the smallest at 459, the largest at 20 (a single one in the
// middle, 239). So every comparison of two elements comes out as for the
// numbers' magnitudes, and a sort orders them from the smallest up, as its
// films show the data sorted.

// The program's 440 values 20..459 take at most that many distinct numbers.
inline constexpr std::size_t mostDistinctNumbers = 440;

std::size_t distinctNumbers(std::span<const std::int64_t> numbers);

// The values of the numbers, in their order; none when they hold more than
// mostDistinctNumbers distinct numbers.
std::optional<std::vector<std::int16_t>> valuesOfNumbers(std::span<const std::int64_t> numbers);
