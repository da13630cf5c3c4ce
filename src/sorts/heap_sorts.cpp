#include "sorts/heap_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/step_waits.h"

#include <utility>

namespace {

// Below every data value: stops the climb of the bottom-up variant at the root.
constexpr std::int16_t climbSentinel = 19;
// Wait after every element moved up by siftDown and by the bottom-up descent.
constexpr WaitByCount moveWaits{.at50 = 30, .at100 = 20, .at300 = 4, .at600 = 3};
// The climb waits the same at every element count.
constexpr unsigned climbWaitMs = 3;

void buildHeap(std::int32_t& comparisons, std::int32_t& operations) {
    for (std::int16_t k = elementCount / 2; k >= 1; --k) {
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
        if (k + 1 <= n && elements[k + 1] < elements[k]) {
            ++k;
        }
        moveElement(k / 2, elements[k], lightRed, waitMs);
        ++operations;
    }
    return k;
}

// From position k up while the parent is greater than v, each such parent
// moving down again. Returns the place for v.
std::int16_t climbToPlaceOf(std::int16_t v, std::int16_t k, std::int32_t& comparisons,
                            std::int32_t& operations) {
    while (elements[k / 2] > v) {
        ++comparisons; // the comparison that ends the climb is not counted
        moveElement(k, elements[k / 2], lightRed, climbWaitMs);
        ++operations;
        k = k / 2;
    }
    return k;
}

} // namespace

void siftDown(std::int16_t k, std::int16_t n, std::int32_t& comparisons, std::int32_t& operations) {
    const unsigned waitMs = stepWaitMs(moveWaits);
    const std::int16_t v = elements[k];
    bool done = false;
    while (k <= n / 2 && !done) {
        std::int16_t j = 2 * k;
        if (j < n) {
            ++comparisons;
            if (elements[j + 1] < elements[j]) {
                ++j;
            }
        }
        ++comparisons;
        if (v > elements[j]) {
            moveElement(k, elements[j], lightRed, waitMs);
            ++operations;
            k = j;
        } else {
            done = true;
        }
    }
    moveElement(k, v, lightRed);
    ++operations;
}

void heapSortTopDown(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, heapSortTopDownTitle);
    buildHeap(comparisons, operations);
    std::int16_t n = elementCount;
    do {
        std::swap(elements[1], elements[n]);
        showExchange(1, n);
        operations += 2;
        --n;
        siftDown(1, n, comparisons, operations);
    } while (n > 1);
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
        moveElement(n, elements[1], lightGreen);
        operations += 2;
        --n;
        const std::int16_t leaf = descendToLeaf(n, comparisons, operations, moveWaitMs);
        const std::int16_t k = climbToPlaceOf(v, leaf, comparisons, operations);
        moveElement(k, v, lightRed); // not counted
    } while (n > 1);
    endSortFrame();
}
