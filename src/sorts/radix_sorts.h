#pragma once

#include "screen/lesson_text.h"

#include <cstdint>

// The two radix sorts. They look at the bits of the values (all below 512)
// instead of comparing them: in every bit position a 1 goes before a 0, which
// gives non-increasing order. Neither counts a comparison. Each procedure
// stands beside the title of its film and the steps its teaching view shows
// (radix_lessons.cpp).

// Splits ranges recursively from bit 9 down, in the manner of Quicksort.
void radixExchangeSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* radixExchangeSortTitle = "Sortiere mit Radix Exchange Sort...";
extern const LessonText radixExchangeSortLesson;

// Nine stable distribution-counting passes, bit 0 first: exactly 18N operations.
void straightRadixSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* straightRadixSortTitle = "Sortiere mit Straight-Radix Sort...";
extern const LessonText straightRadixSortLesson;

// Splits a[l..r] by bit b into the elements with the bit set (front) and those
// without it, then each part by bit b - 1. Every exchange is shown and then
// waits exchangeWaitMs.
void radixExchangeRange(std::int16_t l, std::int16_t r, std::int16_t b, std::int32_t& operations,
                        unsigned exchangeWaitMs);

// The j bits of x (x >= 0) starting at bit k: (x div 2^k) mod 2^j.
std::int16_t bits(std::int16_t x, std::int16_t k, std::int16_t j);
// 1 when bits(x, k, j) is 0, otherwise 0.
std::int16_t bitsAreZero(std::int16_t x, std::int16_t k, std::int16_t j);
