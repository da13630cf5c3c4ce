#pragma once

#include "sorts/exchange_sorts.h"
#include "sorts/heap_sorts.h"
#include "sorts/insertion_selection_shell.h"
#include "sorts/merge_sort.h"
#include "sorts/quick_sorts.h"
#include "sorts/radix_sorts.h"
#include "sorts/sort_procedure.h"

#include <array>

// The sorts in the order of the program's algorithm table: the algorithm's
// name (also its label in the dialogs), its procedure and the title its film
// writes. The index is the bit that selects it.
struct SortEntry {
    const char* name;
    SortProcedure procedure;
    const char* filmTitle;
};

inline constexpr auto sortCatalogue = std::to_array<SortEntry>({
    {"Bubble Sort", bubbleSort, bubbleSortTitle},
    {"Bubble Sort (optimiert)", bubbleSortOptimized, bubbleSortOptimizedTitle},
    {"Ripple Sort", rippleSort, rippleSortTitle},
    {"Shaker Sort", shakerSort, shakerSortTitle},
    {"Quick Sort (rekursiv)", quickSortRecursive, quickSortRecursiveTitle},
    {"Quick Sort (iterativ)", quickSortIterative, quickSortIterativeTitle},
    {"Insertion Sort", insertionSort, insertionSortTitle},
    {"Selection Sort", selectionSort, selectionSortTitle},
    {"Heap Sort (top down)", heapSortTopDown, heapSortTopDownTitle},
    {"Heap Sort (bottom up)", heapSortBottomUp, heapSortBottomUpTitle},
    {"Merge Sort (iterativ)", mergeSortIterative, mergeSortIterativeTitle},
    {"Shell Sort", shellSort, shellSortTitle},
    {"Radix Exchange Sort", radixExchangeSort, radixExchangeSortTitle},
    {"Straight Radix Sort", straightRadixSort, straightRadixSortTitle},
});

inline constexpr int algorithmCount = static_cast<int>(sortCatalogue.size());
