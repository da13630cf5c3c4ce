#include "sorts/exchange_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/lesson_steps.h"

#include <utility>

void bubbleSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, bubbleSortTitle);
    for (std::int16_t i = elementCount; i >= 1; --i) {
        for (std::int16_t j = 2; j <= i; ++j) {
            ++comparisons;
            lessonCompare(3, j - 1, j, i, j);
            if (elements[j - 1] < elements[j]) {
                std::swap(elements[j - 1], elements[j]);
                operations += 2;
                lessonAt(4, i, j);
                showExchange(j - 1, j);
            }
        }
        lessonFinal(i, i);
    }
    endSortFrame();
}

void bubbleSortOptimized(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, bubbleSortOptimizedTitle);
    std::int16_t k = 0;
    bool exchanged;
    do {
        exchanged = false;
        ++k;
        for (std::int16_t j = elementCount - 1; j >= k; --j) {
            ++comparisons;
            lessonCompare(5, j + 1, j, k, j);
            if (elements[j + 1] > elements[j]) {
                std::swap(elements[j], elements[j + 1]);
                exchanged = true;
                operations += 2;
                lessonAt(6, k, j);
                showExchange(j + 1, j);
            }
        }
        lessonFinal(k, k);
    } while (exchanged);
    lessonFinal(1, elementCount); // a pass without an exchange: all stand in order
    endSortFrame();
}

void rippleSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, rippleSortTitle);
    for (std::int16_t i = 1; i <= elementCount; ++i) {
        for (std::int16_t j = i + 1; j <= elementCount; ++j) {
            ++comparisons;
            lessonCompare(3, i, j, i, j);
            if (elements[i] < elements[j]) {
                std::swap(elements[i], elements[j]);
                operations += 2;
                lessonAt(4, i, j);
                showExchange(j, i);
            }
        }
        lessonFinal(i, i);
    }
    endSortFrame();
}

void shakerSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, shakerSortTitle);
    std::int16_t k = 0;
    bool exchanged;
    do {
        exchanged = false;
        ++k;
        // Backward pass: carries the largest value of a[k..N-k+1] to position k.
        for (std::int16_t j = elementCount - k; j >= k; --j) {
            ++comparisons;
            lessonCompare(5, j + 1, j, k, j);
            if (elements[j + 1] > elements[j]) {
                exchanged = true;
                std::swap(elements[j], elements[j + 1]);
                operations += 2;
                showExchange(j + 1, j);
            }
        }
        lessonFinal(k, k);
        // Forward pass: carries the smallest value of a[k+1..N-k+1] to position N-k+1.
        for (std::int16_t j = k + 1; j <= elementCount - k; ++j) {
            ++comparisons;
            lessonCompare(8, j + 1, j, k, j);
            if (elements[j + 1] > elements[j]) {
                exchanged = true;
                std::swap(elements[j], elements[j + 1]);
                operations += 2;
                showExchange(j, j + 1);
            }
        }
        lessonFinal(elementCount - k + 1, elementCount - k + 1);
    } while (exchanged);
    lessonFinal(1, elementCount); // a cycle without an exchange: all stand in order
    endSortFrame();
}
