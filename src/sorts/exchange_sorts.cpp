#include "sorts/exchange_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"

#include <utility>

void bubbleSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, bubbleSortTitle);
    for (std::int16_t i = elementCount; i >= 1; --i) {
        for (std::int16_t j = 2; j <= i; ++j) {
            ++comparisons;
            if (elements[j - 1] < elements[j]) {
                std::swap(elements[j - 1], elements[j]);
                showExchange(j - 1, j);
                operations += 2;
            }
        }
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
            if (elements[j + 1] > elements[j]) {
                std::swap(elements[j], elements[j + 1]);
                showExchange(j + 1, j);
                exchanged = true;
                operations += 2;
            }
        }
    } while (exchanged);
    endSortFrame();
}

void rippleSort(std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, rippleSortTitle);
    for (std::int16_t i = 1; i <= elementCount; ++i) {
        for (std::int16_t j = i + 1; j <= elementCount; ++j) {
            ++comparisons;
            if (elements[i] < elements[j]) {
                std::swap(elements[i], elements[j]);
                showExchange(j, i);
                operations += 2;
            }
        }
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
            if (elements[j + 1] > elements[j]) {
                exchanged = true;
                std::swap(elements[j], elements[j + 1]);
                operations += 2;
                showExchange(j + 1, j);
            }
        }
        // Forward pass: carries the smallest value of a[k+1..N-k+1] to position N-k+1.
        for (std::int16_t j = k + 1; j <= elementCount - k; ++j) {
            ++comparisons;
            if (elements[j + 1] > elements[j]) {
                exchanged = true;
                std::swap(elements[j], elements[j + 1]);
                operations += 2;
                showExchange(j, j + 1);
            }
        }
    } while (exchanged);
    endSortFrame();
}
