#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

// The working array every sort procedure sorts, its saved copy and the element
// count. Data stands in 1..elementCount; index 0 holds the sentinel.
inline constexpr int maxElementCount = 5000;
inline constexpr std::int16_t sentinelValue = 461;

using ElementArray = std::array<std::int16_t, maxElementCount + 1>;

extern ElementArray elements;
extern ElementArray savedElements;
extern std::int16_t elementCount;

// Sets the element count for the next generation (one of the seven counts in
// the program; tests may choose any count 0..maxElementCount).
void setElementCount(std::int16_t count);

// Copies savedElements[0..elementCount] back into elements, sentinel included.
void restoreElements();

// Makes the given values (at most maxElementCount) the data, with the
// sentinel in index 0 and the saved copy equal to it: a film on own data.
void useElements(std::span<const std::int16_t> values);

// Test fixture helper: makes the given values the data, with the sentinel in
// index 0 and the saved copy equal to it.
void loadElements(std::initializer_list<std::int16_t> values);
