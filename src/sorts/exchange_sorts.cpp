/*
 * Runs four exchange sorts on the shared element array, positions 1 to elementCount. Each public
 * function hands withLesson a generic lambda, which runs the matching Steps template either with a
 * lesson that reports to the teaching view or with one that does nothing, so one body serves both
 * film and timed run. Within a body the exchange is made and counted before showExchange is
 * called, since that only redraws an exchange already made. The exchange tests are strict, so
 * equal values are not exchanged with each other.
 */
#include "sorts/exchange_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/lesson_steps.h"

#include <utility>

namespace {

// Pass i carries the smallest value of a[1..i] back to position i, so the next pass can leave that
// position out. The pass with i = 1 compares nothing and only marks the last open place as final.
// N elements cost N(N-1)/2 comparisons whatever their order.
template <typename Lesson>
void bubbleSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, bubbleSortTitle);
    for (std::int16_t i = elementCount; i >= 1; --i) {
        for (std::int16_t j = 2; j <= i; ++j) {
            ++comparisons;
            lesson.compare(3, j - 1, j, i, j);
            if (elements[j - 1] < elements[j]) {
                std::swap(elements[j - 1], elements[j]);
                operations += 2;
                lesson.at(4, i, j);
                showExchange(j - 1, j);
            }
        }
        lesson.finalPlaces(i, i);
    }
    endSortFrame();
}

// Pass k carries the largest value of a[k..N] forward to position k. From 1, 2, 3 pass 1 makes 3,
// 1, 2 and pass 2 makes 3, 2, 1; pass 3 has nothing left to compare, so exchanged stays false and
// the loop ends after 3 comparisons and 6 operations.
template <typename Lesson>
void bubbleSortOptimizedSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, bubbleSortOptimizedTitle);
    std::int16_t k = 0;
    bool exchanged;
    do {
        exchanged = false;
        ++k;
        for (std::int16_t j = elementCount - 1; j >= k; --j) {
            ++comparisons;
            lesson.compare(5, j + 1, j, k, j);
            if (elements[j + 1] > elements[j]) {
                std::swap(elements[j], elements[j + 1]);
                exchanged = true;
                operations += 2;
                lesson.at(6, k, j);
                showExchange(j + 1, j);
            }
        }
        lesson.finalPlaces(k, k);
    } while (exchanged);
    lesson.finalPlaces(1, elementCount); // a pass without an exchange: all stand in order
    endSortFrame();
}

template <typename Lesson>
void rippleSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, rippleSortTitle);
    for (std::int16_t i = 1; i <= elementCount; ++i) {
        // While j runs, a[i] holds the largest value of a[i..j], so it is final once j has passed
        // the end.
        for (std::int16_t j = i + 1; j <= elementCount; ++j) {
            ++comparisons;
            lesson.compare(3, i, j, i, j);
            if (elements[i] < elements[j]) {
                std::swap(elements[i], elements[j]);
                operations += 2;
                lesson.at(4, i, j);
                showExchange(j, i);
            }
        }
        lesson.finalPlaces(i, i);
    }
    endSortFrame();
}

template <typename Lesson>
void shakerSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, shakerSortTitle);
    std::int16_t k = 0;
    bool exchanged;
    do {
        // One flag covers both passes of the cycle: an exchange in either one asks for another
        // cycle. The bounds close in from both sides, so at the latest a cycle with two empty
        // passes ends the loop.
        exchanged = false;
        ++k;
        // Backward pass: carries the largest value of a[k..N-k+1] to position k.
        for (std::int16_t j = elementCount - k; j >= k; --j) {
            ++comparisons;
            lesson.compare(5, j + 1, j, k, j);
            if (elements[j + 1] > elements[j]) {
                exchanged = true;
                std::swap(elements[j], elements[j + 1]);
                operations += 2;
                showExchange(j + 1, j);
            }
        }
        lesson.finalPlaces(k, k);
        // Forward pass: carries the smallest value of a[k+1..N-k+1] to position N-k+1.
        for (std::int16_t j = k + 1; j <= elementCount - k; ++j) {
            ++comparisons;
            lesson.compare(8, j + 1, j, k, j);
            if (elements[j + 1] > elements[j]) {
                exchanged = true;
                std::swap(elements[j], elements[j + 1]);
                operations += 2;
                showExchange(j, j + 1);
            }
        }
        lesson.finalPlaces(elementCount - k + 1, elementCount - k + 1);
    } while (exchanged);
    lesson.finalPlaces(1, elementCount); // a cycle without an exchange: all stand in order
    endSortFrame();
}

} // namespace

void bubbleSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { bubbleSortSteps(lesson, comparisons, operations); });
}

void bubbleSortOptimized(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { bubbleSortOptimizedSteps(lesson, comparisons, operations); });
}

void rippleSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { rippleSortSteps(lesson, comparisons, operations); });
}

void shakerSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { shakerSortSteps(lesson, comparisons, operations); });
}
