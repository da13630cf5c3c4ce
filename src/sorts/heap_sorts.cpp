#include "sorts/heap_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/lesson_steps.h"
#include "sorts/step_waits.h"

#include <algorithm>
#include <utility>

namespace {

// Below every data value: stops the climb of the bottom-up variant at the root.
constexpr std::int16_t climbSentinel = 19;
// Wait after every element moved up by siftDown and by the bottom-up descent.
constexpr WaitByCount moveWaits{.at50 = 30, .at100 = 20, .at300 = 4, .at600 = 3};
// The climb waits the same at every element count.
constexpr unsigned climbWaitMs = 3;

// siftDown (heap_sorts.h) with its lesson: lines 1 to 6 of both heap sorts.
template <typename Lesson>
void siftDownSteps(Lesson lesson, std::int16_t k, std::int16_t n, std::int32_t& comparisons,
                   std::int32_t& operations) {
    const unsigned waitMs = stepWaitMs(moveWaits);
    const std::int16_t v = elements[k];
    lesson.mark(0, k);
    bool done = false;
    while (k <= n / 2 && !done) {
        std::int16_t j = 2 * k;
        if (j < n) {
            ++comparisons;
            lesson.compare(3, j + 1, j, n, k, j);
            if (elements[j + 1] < elements[j]) {
                ++j;
            }
        }
        ++comparisons;
        lesson.compare(4, j, -1, n, k, j);
        if (v > elements[j]) {
            ++operations;
            lesson.at(5, n, k, j);
            lesson.mark(0, j);
            moveElement(k, elements[j], lightRed, waitMs);
            k = j;
        } else {
            done = true;
        }
    }
    lesson.at(6, n, k);
    moveElement(k, v, lightRed);
    ++operations;
}

// The heap grows from the back: a[k..N] keeps the heap order once a[k] has sunk.
template <typename Lesson>
void buildHeap(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    for (std::int16_t k = elementCount / 2; k >= 1; --k) {
        lesson.at(7, elementCount, k);
        lesson.region(0, k, elementCount);
        siftDownSteps(lesson, k, elementCount, comparisons, operations);
    }
}

// From the root down to a leaf of a[1..n], the smaller child moving up into
// its parent's place on every level. Returns the leaf.
template <typename Lesson>
std::int16_t descendToLeaf(Lesson lesson, std::int16_t n, std::int32_t& comparisons,
                           std::int32_t& operations, unsigned waitMs) {
    std::int16_t k = 1;
    while (k <= n / 2) {
        k = 2 * k;
        ++comparisons; // one per level, also where there is no second child
        lesson.compare(11, k, std::min(k + 1, static_cast<int>(n)), n, k);
        if (k + 1 <= n && elements[k + 1] < elements[k]) {
            ++k;
        }
        ++operations;
        lesson.at(12, n, k);
        lesson.mark(0, k);
        moveElement(k / 2, elements[k], lightRed, waitMs);
    }
    return k;
}

// From position k of the heap a[1..n] up while the parent is greater than v,
// each such parent moving down again. Returns the place for v.
template <typename Lesson>
std::int16_t climbToPlaceOf(Lesson lesson, std::int16_t v, std::int16_t k, std::int16_t n,
                            std::int32_t& comparisons, std::int32_t& operations) {
    while (elements[k / 2] > v) {
        ++comparisons; // the comparison that ends the climb is not counted
        lesson.compare(13, k / 2, -1, n, k);
        lesson.mark(0, k / 2);
        ++operations;
        moveElement(k, elements[k / 2], lightRed, climbWaitMs);
        k = k / 2;
    }
    return k;
}

template <typename Lesson>
void heapSortTopDownSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, heapSortTopDownTitle);
    buildHeap(lesson, comparisons, operations);
    std::int16_t n = elementCount;
    do {
        std::swap(elements[1], elements[n]);
        operations += 2;
        lesson.at(9, n);
        lesson.mark(0, 1);
        lesson.finalPlaces(n, n);
        showExchange(1, n);
        --n;
        lesson.region(0, 1, n);
        siftDownSteps(lesson, 1, n, comparisons, operations);
    } while (n > 1);
    lesson.finalPlaces(1, 1);
    endSortFrame();
}

template <typename Lesson>
void heapSortBottomUpSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, heapSortBottomUpTitle);
    const unsigned moveWaitMs = stepWaitMs(moveWaits);
    elements[0] = climbSentinel;
    buildHeap(lesson, comparisons, operations);
    std::int16_t n = elementCount;
    do {
        // The root goes behind the heap; the last element is placed anew.
        const std::int16_t v = elements[n];
        lesson.at(9, n);
        lesson.finalPlaces(n, n);
        moveElement(n, elements[1], lightGreen);
        operations += 2;
        --n;
        lesson.region(0, 1, n);
        lesson.mark(0, 1);
        const std::int16_t leaf = descendToLeaf(lesson, n, comparisons, operations, moveWaitMs);
        const std::int16_t k = climbToPlaceOf(lesson, v, leaf, n, comparisons, operations);
        lesson.at(14, n, k);
        lesson.mark(0, k);
        moveElement(k, v, lightRed); // not counted
    } while (n > 1);
    lesson.finalPlaces(1, 1);
    endSortFrame();
}

} // namespace

void siftDown(std::int16_t k, std::int16_t n, std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { siftDownSteps(lesson, k, n, comparisons, operations); });
}

void heapSortTopDown(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { heapSortTopDownSteps(lesson, comparisons, operations); });
}

void heapSortBottomUp(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { heapSortBottomUpSteps(lesson, comparisons, operations); });
}
