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
// name (also its label in the dialogs), its procedure, the title its film
// writes and the steps its teaching view shows. The index is the bit that
// selects it.
struct SortEntry {
    const char* name;
    SortProcedure procedure;
    const char* filmTitle;
    const LessonText* lesson;
};

inline constexpr auto sortCatalogue = std::to_array<SortEntry>({
    {"Bubble Sort", bubbleSort, bubbleSortTitle, &bubbleSortLesson},
    {"Bubble Sort (optimiert)", bubbleSortOptimized, bubbleSortOptimizedTitle,
     &bubbleSortOptimizedLesson},
    {"Ripple Sort", rippleSort, rippleSortTitle, &rippleSortLesson},
    {"Shaker Sort", shakerSort, shakerSortTitle, &shakerSortLesson},
    {"Quick Sort (rekursiv)", quickSortRecursive, quickSortRecursiveTitle,
     &quickSortRecursiveLesson},
    {"Quick Sort (iterativ)", quickSortIterative, quickSortIterativeTitle,
     &quickSortIterativeLesson},
    {"Insertion Sort", insertionSort, insertionSortTitle, &insertionSortLesson},
    {"Selection Sort", selectionSort, selectionSortTitle, &selectionSortLesson},
    {"Heap Sort (top down)", heapSortTopDown, heapSortTopDownTitle, &heapSortTopDownLesson},
    {"Heap Sort (bottom up)", heapSortBottomUp, heapSortBottomUpTitle, &heapSortBottomUpLesson},
    {"Merge Sort (iterativ)", mergeSortIterative, mergeSortIterativeTitle,
     &mergeSortIterativeLesson},
    {"Shell Sort", shellSort, shellSortTitle, &shellSortLesson},
    {"Radix Exchange Sort", radixExchangeSort, radixExchangeSortTitle, &radixExchangeSortLesson},
    {"Straight Radix Sort", straightRadixSort, straightRadixSortTitle, &straightRadixSortLesson},
});

inline constexpr int algorithmCount = static_cast<int>(sortCatalogue.size());
