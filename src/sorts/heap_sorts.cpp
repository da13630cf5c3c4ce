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

// The heap grows from the back: a[k..N] keeps the heap order once a[k] has sunk.
void buildHeap(std::int32_t& comparisons, std::int32_t& operations) {
    for (std::int16_t k = elementCount / 2; k >= 1; --k) {
        lessonAt(7, elementCount, k);
        lessonRegion(0, k, elementCount);
        siftDown(k, elementCount, comparisons, operations);
    }
}

// From the root down to a leaf of a[1..n], the smaller child moving up into
// its parent's place on every level. Returns the leaf.
std::int16_t descendToLeaf(std::int16_t n, std::int32_t& comparisons, std::int32_t& operations,
                           unsigned waitMs) {
    std::int16_t k = 1;
    while (k <= n / 2) {
        k = 2 * k;
        ++comparisons; // one per level, also where there is no second child
        lessonCompare(11, k, std::min(k + 1, static_cast<int>(n)), n, k);
        if (k + 1 <= n && elements[k + 1] < elements[k]) {
            ++k;
        }
        ++operations;
        lessonAt(12, n, k);
        lessonMark(0, k);
        moveElement(k / 2, elements[k], lightRed, waitMs);
    }
    return k;
}

// From position k of the heap a[1..n] up while the parent is greater than v,
// each such parent moving down again. Returns the place for v.
std::int16_t climbToPlaceOf(std::int16_t v, std::int16_t k, std::int16_t n,
                            std::int32_t& comparisons, std::int32_t& operations) {
    while (elements[k / 2] > v) {
        ++comparisons; // the comparison that ends the climb is not counted
        lessonCompare(13, k / 2, -1, n, k);
        lessonMark(0, k / 2);
        ++operations;
        moveElement(k, elements[k / 2], lightRed, climbWaitMs);
        k = k / 2;
    }
    return k;
}

} // namespace

void siftDown(std::int16_t k, std::int16_t n, std::int32_t& comparisons, std::int32_t& operations) {
    const unsigned waitMs = stepWaitMs(moveWaits);
    const std::int16_t v = elements[k];
    lessonMark(0, k);
    bool done = false;
    while (k <= n / 2 && !done) {
        std::int16_t j = 2 * k;
        if (j < n) {
            ++comparisons;
            lessonCompare(3, j + 1, j, n, k, j);
            if (elements[j + 1] < elements[j]) {
                ++j;
            }
        }
        ++comparisons;
        lessonCompare(4, j, -1, n, k, j);
        if (v > elements[j]) {
            ++operations;
            lessonAt(5, n, k, j);
            lessonMark(0, j);
            moveElement(k, elements[j], lightRed, waitMs);
            k = j;
        } else {
            done = true;
        }
    }
    ++operations;
    lessonAt(6, n, k);
    moveElement(k, v, lightRed);
}

void heapSortTopDown(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, heapSortTopDownTitle);
    buildHeap(comparisons, operations);
    std::int16_t n = elementCount;
    do {
        std::swap(elements[1], elements[n]);
        operations += 2;
        lessonAt(9, n);
        lessonMark(0, 1);
        lessonFinal(n, n);
        showExchange(1, n);
        --n;
        lessonRegion(0, 1, n);
        siftDown(1, n, comparisons, operations);
    } while (n > 1);
    lessonFinal(1, 1);
    endSortFrame();
}

void heapSortBottomUp(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, heapSortBottomUpTitle);
    const unsigned moveWaitMs = stepWaitMs(moveWaits);
    elements[0] = climbSentinel;
    buildHeap(comparisons, operations);
    std::int16_t n = elementCount;
    do {
        // The root goes behind the heap; the last element is placed anew.
        const std::int16_t v = elements[n];
        operations += 2;
        lessonAt(9, n);
        lessonFinal(n, n);
        moveElement(n, elements[1], lightGreen);
        --n;
        lessonRegion(0, 1, n);
        lessonMark(0, 1);
        const std::int16_t leaf = descendToLeaf(n, comparisons, operations, moveWaitMs);
        const std::int16_t k = climbToPlaceOf(v, leaf, n, comparisons, operations);
        lessonAt(14, n, k);
        lessonMark(0, k);
        moveElement(k, v, lightRed); // not counted
    } while (n > 1);
    lessonFinal(1, 1);
    endSortFrame();
}
