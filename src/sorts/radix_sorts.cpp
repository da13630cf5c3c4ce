#include "sorts/radix_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/lesson_steps.h"
#include "sorts/step_waits.h"

#include <array>
#include <utility>

namespace {

// The highest bit the exchange sort splits by; no value has it set.
constexpr std::int16_t topBit = 9;
// Bits 0..8 hold every value.
constexpr std::int16_t lastDigitPass = 8;

// Wait after every exchange of the radix exchange sort, on top of showSwap's own.
constexpr WaitByCount exchangeWaits{.at50 = 30, .at100 = 27, .at300 = 16, .at600 = 8};
// Wait after every element copied back by the straight radix sort.
constexpr WaitByCount copyBackWaits{.at50 = 22, .at100 = 17, .at300 = 6, .at600 = 3};

} // namespace

std::int16_t bits(std::int16_t x, std::int16_t k, std::int16_t j) {
    return static_cast<std::int16_t>((x >> k) & ((1 << j) - 1));
}

std::int16_t bitsAreZero(std::int16_t x, std::int16_t k, std::int16_t j) {
    return bits(x, k, j) == 0 ? 1 : 0;
}

namespace {

template <typename Lesson>
void radixExchangeRangeSteps(Lesson lesson, std::int16_t l, std::int16_t r, std::int16_t b,
                             std::int32_t& operations, unsigned exchangeWaitMs) {
    if (r <= l) {
        lesson.finalPlaces(l, r); // a single element stands in its place
        return;
    }
    lesson.region(0, l, r);
    std::int16_t i = l - 1;
    std::int16_t j = r + 1;
    do {
        // i can reach r + 1, one past the array when r = N: test it before reading a[i].
        do {
            ++i;
        } while (!(i >= j || bits(elements[i], b, 1) == 0));
        do {
            --j;
        } while (!(i >= j || bits(elements[j], b, 1) == 1));
        // Bounded by N, not r: an exchange with a[r + 1] is made and later undone.
        if (i <= elementCount) {
            std::swap(elements[i], elements[j]);
            operations += 2;
            lesson.at(7, l, r, b, i, j);
            showExchange(j, i, exchangeWaitMs);
        }
    } while (!(j <= i));
    // Undoes the exchange of the last pass, in which the scans had met or crossed.
    if (i <= elementCount) {
        std::swap(elements[i], elements[j]);
        operations += 2;
        lesson.at(9, l, r, b, i, j);
        showExchange(j, i, exchangeWaitMs);
    }
    if (b > 0) {
        radixExchangeRangeSteps(lesson, l, i - 1, b - 1, operations, exchangeWaitMs);
        radixExchangeRangeSteps(lesson, i, r, b - 1, operations, exchangeWaitMs);
    } else {
        lesson.finalPlaces(l, r); // alike in every bit: both parts stand in their places
    }
}

template <typename Lesson>
void radixExchangeSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, radixExchangeSortTitle);
    radixExchangeRangeSteps(lesson, 1, elementCount, topBit, operations, stepWaitMs(exchangeWaits));
    endSortFrame();
}

template <typename Lesson>
void straightRadixSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, straightRadixSortTitle);
    const unsigned waitMs = stepWaitMs(copyBackWaits);
    // Indexed like the element array, 1..maxElementCount; index 0 stays unused.
    std::array<std::int16_t, maxElementCount + 1> radixBuffer;
    std::array<std::int16_t, 2> digitCount;
    for (std::int16_t pass = 0; pass <= lastDigitPass; ++pass) {
        digitCount[0] = 0;
        digitCount[1] = 0;
        for (std::int16_t i = 1; i <= elementCount; ++i) {
            ++digitCount[bitsAreZero(elements[i], pass, 1)];
        }
        // digitCount[0]: last place of the elements with the bit set; digitCount[1] = N.
        digitCount[1] = digitCount[1] + digitCount[0];
        lesson.at(3, pass);
        lesson.region(0, 1, digitCount[0]);
        lesson.region(1, digitCount[0] + 1, elementCount);
        // Backwards, each group filled from its end: equal keys keep their order.
        for (std::int16_t i = elementCount; i >= 1; --i) {
            const std::int16_t key = bitsAreZero(elements[i], pass, 1);
            radixBuffer[digitCount[key]] = elements[i];
            ++operations;
            --digitCount[key];
        }
        for (std::int16_t i = 1; i <= elementCount; ++i) {
            lesson.at(7, pass, i);
            moveElement(i, radixBuffer[i], lightGreen);
            ++operations;
            waitIfFilming(waitMs);
        }
    }
    lesson.finalPlaces(1, elementCount);
    endSortFrame();
}

} // namespace

void radixExchangeRange(std::int16_t l, std::int16_t r, std::int16_t b, std::int32_t& operations,
                        unsigned exchangeWaitMs) {
    withLesson(
        [&](auto lesson) { radixExchangeRangeSteps(lesson, l, r, b, operations, exchangeWaitMs); });
}

void radixExchangeSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { radixExchangeSortSteps(lesson, comparisons, operations); });
}

void straightRadixSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { straightRadixSortSteps(lesson, comparisons, operations); });
}
