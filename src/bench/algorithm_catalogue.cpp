/*
 * Defines the table that ties each algorithm's selection bit, texts and result row to the
 * procedure that sorts. It holds constant data only, and the procedures come from the sort
 * headers.
 */
#include "bench/algorithm_catalogue.h"

#include "sorts/exchange_sorts.h"
#include "sorts/heap_sorts.h"
#include "sorts/insertion_selection_shell.h"
#include "sorts/merge_sort.h"
#include "sorts/quick_sorts.h"
#include "sorts/radix_sorts.h"

// The entries stand in the order of their bits, so index and bit agree and the row is one more:
// "Heap Sort (top down)" has bit 8, mask value 256 and row 9. Variants of one algorithm share an
// information command, as both Bubble Sorts do with 103, so that number does not identify an
// entry. A new entry needs a larger algorithmCount; a count that is too large would leave entries
// with a null procedure.
const std::array<AlgorithmEntry, algorithmCount> algorithmCatalogue{{
    {0, "Bubble Sort", "Sortiere mit Bubble Sort...", 1, bubbleSort, 103},
    {1, "Bubble Sort (optimiert)", "Sortiere mit Bubble Sort (optimiert)...", 2,
     bubbleSortOptimized, 103},
    {2, "Ripple Sort", "Sortiere mit Ripple Sort...", 3, rippleSort, 104},
    {3, "Shaker Sort", "Sortiere mit Shaker Sort...", 4, shakerSort, 105},
    {4, "Quick Sort (rekursiv)", "Sortiere mit Quick Sort (rekursiv)...", 5, quickSortRecursive,
     106},
    {5, "Quick Sort (iterativ)", "Sortiere mit Quick Sort (iteraiv)...", 6, quickSortIterative,
     106},
    {6, "Insertion Sort", "Sortiere mit Insertion Sort...", 7, insertionSort, 108},
    {7, "Selection Sort", "Sortiere mit Selection Sort...", 8, selectionSort, 109},
    {8, "Heap Sort (top down)", "Sortiere mit Heap Sort (top-down)...", 9, heapSortTopDown, 107},
    {9, "Heap Sort (bottom up)", "Sortiere mit Heap Sort (bottom-up)...", 10, heapSortBottomUp,
     107},
    {10, "Merge Sort (iterativ)", "Sortiere mit Merge Sort (iterativ)...", 11, mergeSortIterative,
     111},
    {11, "Shell Sort", "Sortiere mit Shell Sort...", 12, shellSort, 110},
    {12, "Radix Exchange Sort", "Sortiere mit Radix Exchange Sort...", 13, radixExchangeSort, 112},
    {13, "Straight Radix Sort", "Sortiere mit Straight Radix Sort...", 14, straightRadixSort, 113},
}};
