/*
 * Sorts by merging runs that already stand in non-increasing order, so presorted input needs fewer
 * passes. Each pass walks the array from the left, finds two neighbouring runs, lets mergeSteps
 * join them through a local buffer and goes on behind them. Passes repeat until one of them has
 * started its last run at position 1. Scan comparisons count only where they lengthen a run.
 */
#include "sorts/merge_sort.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/lesson_steps.h"
#include "sorts/step_waits.h"

#include <array>

namespace {

// Wait after every element copied back from the merge buffer.
constexpr WaitByCount copyBackWaits{.at50 = 20, .at100 = 15, .at300 = 4, .at600 = 2};

// Needs a[l..m] and a[m+1..r] each in order. Every element counts two operations, one into the
// buffer and one back.
template <typename Lesson>
void mergeSteps(Lesson lesson, std::int16_t l, std::int16_t m, std::int16_t r,
                std::int32_t& comparisons, std::int32_t& operations) {
    const unsigned waitMs = stepWaitMs(copyBackWaits);
    // Indexed like the element array, 1..maxElementCount; index 0 stays unused.
    std::array<std::int16_t, maxElementCount + 1> mergeBuffer;
    std::int16_t i = l;
    std::int16_t j = m + 1;
    std::int16_t k = l;
    lesson.region(0, l, m);
    lesson.region(1, m + 1, r);
    while (i <= m && j <= r) {
        ++comparisons;
        lesson.compare(12, i, j, l, m, r, i, j, k);
        // On a tie the element of the first run goes first, so equal values keep their order.
        if (elements[i] >= elements[j]) {
            mergeBuffer[k] = elements[i];
            ++i;
        } else {
            mergeBuffer[k] = elements[j];
            ++j;
        }
        ++operations;
        ++k;
    }
    // One run is used up here; the rest of the other is already in order and needs no comparison.
    if (i > m) {
        for (; j <= r; ++j, ++k) {
            mergeBuffer[k] = elements[j];
            ++operations;
        }
    } else {
        for (; i <= m; ++i, ++k) {
            mergeBuffer[k] = elements[i];
            ++operations;
        }
    }
    // Copying back waits until the buffer is full, because a[l..r] is the source until then.
    for (std::int16_t x = l; x <= r; ++x) {
        ++operations;
        lesson.moveAt(15, l, m, r, i, j, x);
        moveElement(x, mergeBuffer[x], lightGreen, waitMs);
    }
}

template <typename Lesson>
void mergeSortIterativeSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, mergeSortIterativeTitle);
    std::int16_t l = 1; // stays 1 for an empty array, which ends the passes at once
    std::int16_t m;
    std::int16_t r;
    do {
        r = 0;
        while (r < elementCount) {
            l = r + 1;
            m = l;
            // The bound is tested first, so a[m+1] is not read beyond position N.
            while (m < elementCount && elements[m + 1] <= elements[m]) {
                ++comparisons;
                lesson.compare(4, m + 1, m, l, m);
                ++m;
            }
            if (m < elementCount) {
                r = m + 1;
                while (r < elementCount && elements[r + 1] <= elements[r]) {
                    ++comparisons;
                    lesson.compare(6, r + 1, r, l, m, r);
                    ++r;
                }
                mergeSteps(lesson, l, m, r, comparisons, operations);
            } else {
                r = m; // the last run has no partner in this pass
            }
        }
    } while (l != 1);
    lesson.finalPlaces(1, elementCount);
    endSortFrame();
}

} // namespace

// Merges on its own, without title or frame; the full sort calls mergeSteps directly and passes
// its lesson on.
void merge(std::int16_t l, std::int16_t m, std::int16_t r, std::int32_t& comparisons,
           std::int32_t& operations) {
    withLesson([&](auto lesson) { mergeSteps(lesson, l, m, r, comparisons, operations); });
}

void mergeSortIterative(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { mergeSortIterativeSteps(lesson, comparisons, operations); });
}
