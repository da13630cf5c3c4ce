#include "sorts/heap_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"

namespace {

// Below every data value: stops the climb of the bottom-up variant at the root.
constexpr std::int16_t climbSentinel = 19;
// The climb waits the same for every animated element count.
constexpr unsigned climbDelayMs = 3;

// Wait after every element moved by siftDown and by the bottom-up descent.
unsigned moveDelayMs() {
    switch (elementCount) {
    case 600:
        return 3;
    case 300:
        return 4;
    case 100:
        return 20;
    case 50:
        return 30;
    default:
        return 0;
    }
}

void buildHeap(std::int32_t& comparisons, std::int32_t& operations) {
    for (std::int16_t k = elementCount / 2; k >= 1; --k) {
        siftDown(k, elementCount, comparisons, operations);
    }
}

} // namespace

void siftDown(std::int16_t k, std::int16_t n, std::int32_t& comparisons, std::int32_t& operations) {
    const unsigned d = graphicsOn ? moveDelayMs() : 0;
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
            if (graphicsOn) {
                erasePoint(k);
            }
            elements[k] = elements[j];
            if (graphicsOn) {
                drawPoint(k, lightRed);
                filmDelay(d);
            }
            ++operations;
            k = j;
        } else {
            done = true;
        }
    }
    if (graphicsOn) {
        erasePoint(k);
    }
    elements[k] = v;
    if (graphicsOn) {
        drawPoint(k, lightRed);
    }
    ++operations;
}

void heapSortTopDown(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, heapSortTopDownTitle);
    buildHeap(comparisons, operations);
    std::int16_t n = elementCount;
    do {
        const std::int16_t t = elements[1];
        elements[1] = elements[n];
        elements[n] = t;
        if (graphicsOn) {
            showSwap(1, n);
        }
        operations += 2;
        --n;
        siftDown(1, n, comparisons, operations);
    } while (n > 1);
    endSortFrame();
}

void heapSortBottomUp(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, heapSortBottomUpTitle);
    const unsigned d = graphicsOn ? moveDelayMs() : 0;
    elements[0] = climbSentinel;
    buildHeap(comparisons, operations);
    std::int16_t n = elementCount;
    do {
        // The root goes behind the heap; the last element is placed anew.
        const std::int16_t v = elements[n];
        if (graphicsOn) {
            erasePoint(n);
        }
        elements[n] = elements[1];
        if (graphicsOn) {
            drawPoint(n, lightGreen);
        }
        operations += 2;
        --n;

        // Descent to a leaf, the smaller child moving up on every level.
        std::int16_t k = 1;
        while (k <= n / 2) {
            k = 2 * k;
            ++comparisons;
            if (k + 1 <= n && elements[k + 1] < elements[k]) {
                ++k;
            }
            if (graphicsOn) {
                erasePoint(k / 2);
            }
            elements[k / 2] = elements[k];
            if (graphicsOn) {
                drawPoint(k / 2, lightRed);
                filmDelay(d);
            }
            ++operations;
        }

        // Climb back while the parent is greater than v, moving it down again.
        while (elements[k / 2] > v) {
            ++comparisons;
            if (graphicsOn) {
                erasePoint(k);
            }
            elements[k] = elements[k / 2];
            if (graphicsOn) {
                drawPoint(k, lightRed);
                filmDelay(climbDelayMs);
            }
            ++operations;
            k = k / 2;
        }

        if (graphicsOn) {
            erasePoint(k);
        }
        elements[k] = v;
        if (graphicsOn) {
            drawPoint(k, lightRed);
        }
    } while (n > 1);
    endSortFrame();
}
