/*
 * Sorts the shared element array by straight insertion, straight selection or Shell sort. Each
 * public function goes through withLesson, which picks the reporting or the silent lesson for the
 * Steps template. The wait is worked out once before the loops and takes effect only in a film,
 * whereas elements and counters change in the same way with graphics on or off. Insertion relies
 * on the sentinel in a[0]; Shell sort checks its index instead and does not read a[0].
 */
#include "sorts/insertion_selection_shell.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/lesson_steps.h"
#include "sorts/step_waits.h"

#include <utility>

namespace {

// Wait after each shift of the insertion sort.
constexpr WaitByCount shiftWaits{.at50 = 11, .at100 = 3, .at300 = 0, .at600 = 0};
// Wait after each exchange of the selection sort, on top of showSwap's own.
constexpr FallingWait exchangeWait{.base = 43.0, .perElement = 0.054};
// Wait after each step of the Shell sort.
constexpr WaitByCount stepWaits{.at50 = 50, .at100 = 45, .at300 = 8, .at600 = 4};

// Before round i, a[1..i-1] is in order; x is held apart while smaller values shift up one place.
// For 3, 1, 2 the 1 stays put, then the 2 passes the 1 and stops at the 3: 2 comparisons and 3
// operations in all.
template <typename Lesson>
void insertionSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, insertionSortTitle);
    const unsigned waitMs = stepWaitMs(shiftWaits);
    for (std::int16_t i = 2; i <= elementCount; ++i) {
        const std::int16_t x = elements[i];
        std::int16_t j = i;
        bool moved = false;
        lesson.region(0, 1, i);
        // No index test: the sentinel in a[0] is larger than every value.
        while (elements[j - 1] < x) {
            ++comparisons;
            lesson.compare(3, j - 1, -1, i, j);
            moved = true;
            ++operations;
            lesson.at(4, i, j);
            moveElement(j, elements[j - 1], lightGreen, waitMs);
            --j;
        }
        // The comparison that ends the scan counts only when it was the only one.
        lesson.compare(3, j - 1, -1, i, j);
        if (!moved) {
            ++comparisons;
        }
        lesson.at(5, i, j);
        // Written even when nothing shifted and j is still i, which is why every element costs at
        // least one operation.
        moveElement(j, x, lightGreen);
        ++operations;
    }
    lesson.finalPlaces(1, elementCount);
    endSortFrame();
}

template <typename Lesson>
void selectionSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, selectionSortTitle);
    const unsigned waitMs = stepWaitMs(exchangeWait);
    for (std::int16_t i = 1; i <= elementCount - 1; ++i) {
        std::int16_t m = i;
        for (std::int16_t j = i + 1; j <= elementCount; ++j) {
            lesson.compare(4, j, m, i, j, m);
            // The strict test keeps the first of several equal largest values.
            if (elements[j] > elements[m]) {
                m = j;
                lesson.at(4, i, j, m);
            }
            ++comparisons;
        }
        // Runs without asking whether m equals i; the exchange with itself changes nothing but is
        // still counted and shown.
        std::swap(elements[m], elements[i]);
        operations += 2;
        lesson.at(5, i);
        lesson.finalPlaces(i, i);
        showExchange(m, i, waitMs);
    }
    // The loop stops at N-1 because the one value left over can only be the smallest.
    lesson.finalPlaces(elementCount, elementCount);
    endSortFrame();
}

template <typename Lesson>
void shellSortSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, shellSortTitle);
    const unsigned waitMs = stepWaitMs(stepWaits);
    std::int16_t h = 1;
    // Grows h to the first gap of the series above N; the integer division by 3 below then walks
    // back down it. For N = 50, h reaches 121 and the passes use 40, 13, 4 and 1. The last gap is
    // always 1, a plain insertion pass that completes the order.
    do {
        h = 3 * h + 1;
    } while (h <= elementCount);
    do {
        h /= 3;
        for (std::int16_t i = h + 1; i <= elementCount; ++i) {
            const std::int16_t x = elements[i];
            std::int16_t j = i;
            bool lowerEnd = false;
            // j - h is at least 1 on every round: i starts at h + 1, and a step that brings j to h
            // or below ends the loop.
            while (!lowerEnd) {
                lesson.compare(5, j - h, -1, h, i, j);
                if (elements[j - h] >= x) {
                    ++comparisons;
                    break;
                }
                // One step: the held value moves one gap down, both elements written.
                moveElement(j, elements[j - h], lightGreen);
                j -= h;
                lesson.at(6, h, i, j);
                moveElement(j, x, lightGreen);
                operations += 2;
                ++comparisons;
                // No element a[j-h] at index 1 or above is left: write x once more.
                if (j <= h) {
                    lesson.at(7, h, i, j);
                    moveElement(j, x, lightGreen);
                    ++operations;
                    lowerEnd = true;
                }
                // A step adds two comparisons, a scan stopped by a value adds one. With h = 1,
                // inserting the 2 of 1, 2 takes one step to the lower end: 2 comparisons and 3
                // operations.
                ++comparisons;
                waitIfFilming(waitMs);
            }
        }
    } while (h != 1);
    lesson.finalPlaces(1, elementCount);
    endSortFrame();
}

} // namespace

void insertionSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { insertionSortSteps(lesson, comparisons, operations); });
}

void selectionSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { selectionSortSteps(lesson, comparisons, operations); });
}

void shellSort(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { shellSortSteps(lesson, comparisons, operations); });
}
