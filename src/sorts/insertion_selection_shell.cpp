#include "sorts/insertion_selection_shell.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/move_element.h"

#include <utility>

namespace {

// Pause after each shift of the insertion sort.
std::uint16_t insertionPauseMs() {
    switch (elementCount) {
    case 50:
        return 11;
    case 100:
        return 3;
    default:
        return 0;
    }
}

// Pause after each exchange of the selection sort, on top of showSwap's own.
std::uint16_t selectionPauseMs() {
    const int pause = static_cast<int>(43.0 - 0.054 * elementCount);
    return static_cast<std::uint16_t>(pause > 0 ? pause : 0);
}

// Pause after each step of the Shell sort.
std::uint16_t shellPauseMs() {
    switch (elementCount) {
    case 50:
        return 50;
    case 100:
        return 45;
    case 300:
        return 8;
    case 600:
        return 4;
    default:
        return 0;
    }
}

} // namespace

void insertionSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, insertionSortTitle);
    const std::uint16_t pause = insertionPauseMs();
    for (std::int16_t i = 2; i <= elementCount; ++i) {
        const std::int16_t x = elements[i];
        std::int16_t j = i;
        bool moved = false;
        // No index test: the sentinel in a[0] is larger than every value.
        while (elements[j - 1] < x) {
            ++comparisons;
            moved = true;
            moveElement(j, elements[j - 1]);
            if (graphicsOn) {
                filmDelay(pause);
            }
            ++operations;
            --j;
        }
        // The comparison that ends the scan counts only when it was the only one.
        if (!moved) {
            ++comparisons;
        }
        moveElement(j, x);
        ++operations;
    }
    endSortFrame();
}

void selectionSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, selectionSortTitle);
    const std::uint16_t pause = selectionPauseMs();
    for (std::int16_t i = 1; i <= elementCount - 1; ++i) {
        std::int16_t m = i;
        for (std::int16_t j = i + 1; j <= elementCount; ++j) {
            if (elements[j] > elements[m]) {
                m = j;
            }
            ++comparisons;
        }
        std::swap(elements[m], elements[i]);
        if (graphicsOn) {
            showSwap(m, i);
            filmDelay(pause);
        }
        operations += 2;
    }
    endSortFrame();
}

void shellSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, shellSortTitle);
    const std::uint16_t pause = shellPauseMs();
    std::int16_t h = 1;
    do {
        h = 3 * h + 1;
    } while (h <= elementCount);
    do {
        h /= 3;
        for (std::int16_t i = h + 1; i <= elementCount; ++i) {
            const std::int16_t x = elements[i];
            std::int16_t j = i;
            bool lowerEnd = false;
            while (!lowerEnd) {
                if (elements[j - h] >= x) {
                    ++comparisons;
                    break;
                }
                // One step: the held value moves one gap down, both elements written.
                moveElement(j, elements[j - h]);
                j -= h;
                moveElement(j, x);
                operations += 2;
                ++comparisons;
                // No element a[j-h] at index 1 or above is left: write x once more.
                if (j <= h) {
                    moveElement(j, x);
                    ++operations;
                    lowerEnd = true;
                }
                ++comparisons;
                if (graphicsOn) {
                    filmDelay(pause);
                }
            }
        }
    } while (h != 1);
    endSortFrame();
}
