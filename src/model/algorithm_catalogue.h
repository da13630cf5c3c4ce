#pragma once

#include "model/algorithm_colour.h"
#include "model/algorithm_showing.h"
#include "model/info_page.h"
#include "sorts/sort_catalogue.h"

#include <array>
#include <cstddef>

// The one table of the algorithms as the program shows them: the sorts' own
// table (name, procedure, film title) with what the dialogs add. The main
// dialog, the run, the results dialog and the information dialog all read it.
// The index of an entry is the bit of algorithmMask that selects it.
struct AlgorithmEntry {
    const char* label;        // check box and results row label: the sort's name
    const char* progressText; // progress window text of a timed run
    SortProcedure sortProcedure;
    InfoPage infoPage;          // information page that describes it
    const LessonText* lesson;   // the steps its teaching view shows; none: no teaching view
    AlgorithmColour plotColour; // its lines in the growth pictures of the report
};

// The row of a results block that receives the results of the entry with this bit.
inline constexpr int resultRowOf(int bit) {
    return bit + 1;
}

// What the dialogs add to each sort, one row per procedure of sortCatalogue,
// in its order.
inline constexpr auto algorithmShowings = std::to_array<AlgorithmShowing>({
    {bubbleSort, "Sortiere mit Bubble Sort...", InfoPage::bubbleSort, {31, 78, 156}},
    {bubbleSortOptimized,
     "Sortiere mit Bubble Sort (optimiert)...",
     InfoPage::bubbleSort,
     {79, 163, 224}},
    {rippleSort, "Sortiere mit Ripple Sort...", InfoPage::rippleSort, {230, 97, 0}},
    {shakerSort, "Sortiere mit Shaker Sort...", InfoPage::shakerSort, {214, 160, 0}},
    {quickSortRecursive,
     "Sortiere mit Quick Sort (rekursiv)...",
     InfoPage::quickSort,
     {26, 127, 55}},
    {quickSortIterative,
     "Sortiere mit Quick Sort (iteraiv)...",
     InfoPage::quickSort,
     {110, 200, 80}},
    {insertionSort, "Sortiere mit Insertion Sort...", InfoPage::insertionSort, {192, 40, 40}},
    {selectionSort, "Sortiere mit Selection Sort...", InfoPage::selectionSort, {240, 128, 128}},
    {heapSortTopDown, "Sortiere mit Heap Sort (top-down)...", InfoPage::heapSort, {108, 52, 131}},
    {heapSortBottomUp,
     "Sortiere mit Heap Sort (bottom-up)...",
     InfoPage::heapSort,
     {180, 130, 210}},
    {mergeSortIterative,
     "Sortiere mit Merge Sort (iterativ)...",
     InfoPage::mergeSort,
     {130, 90, 60}},
    {shellSort, "Sortiere mit Shell Sort...", InfoPage::shellSort, {225, 30, 140}},
    {radixExchangeSort,
     "Sortiere mit Radix Exchange Sort...",
     InfoPage::radixExchangeSort,
     {0, 160, 160}},
    {straightRadixSort,
     "Sortiere mit Straight Radix Sort...",
     InfoPage::straightRadixSort,
     {140, 140, 0}},
});

static_assert(firstShowingFault<algorithmShowings, sortCatalogue>() !=
                  ShowingFault::rowCountDiffers,
              "algorithmShowings needs one row for every sort of sortCatalogue, and no more");
static_assert(firstShowingFault<algorithmShowings, sortCatalogue>() != ShowingFault::procedureTwice,
              "algorithmShowings has two rows of the same procedure");
static_assert(firstShowingFault<algorithmShowings, sortCatalogue>() != ShowingFault::outOfOrder,
              "algorithmShowings must list the procedures in the order of sortCatalogue");

namespace detail {

// The checks above make row and sort of one index the same procedure.
constexpr std::array<AlgorithmEntry, algorithmCount> buildAlgorithmCatalogue() {
    std::array<AlgorithmEntry, algorithmCount> catalogue{};
    for (std::size_t bit = 0; bit < catalogue.size(); ++bit) {
        catalogue[bit] = {sortCatalogue[bit].name,      algorithmShowings[bit].progressText,
                          sortCatalogue[bit].procedure, algorithmShowings[bit].infoPage,
                          sortCatalogue[bit].lesson,    algorithmShowings[bit].plotColour};
    }
    return catalogue;
}

} // namespace detail

inline constexpr std::array<AlgorithmEntry, algorithmCount> algorithmCatalogue =
    detail::buildAlgorithmCatalogue();
