#pragma once

#include "model/info_page.h"
#include "sorts/sort_catalogue.h"

#include <array>
#include <cstddef>

// The one table of the fourteen algorithms as the program shows them: the
// sorts' own table (name, procedure, film title) with what the dialogs add.
// The main dialog, the run, the results dialog and the information dialog all
// read it. The index of an entry is the bit of algorithmMask that selects it.
struct AlgorithmEntry {
    const char* label;        // check box and results row label: the sort's name
    const char* progressText; // progress window text of a timed run
    SortProcedure sortProcedure;
    InfoPage infoPage; // information page that describes it
};

// The row of a results block that receives the results of the entry with this bit.
inline constexpr int resultRowOf(int bit) {
    return bit + 1;
}

namespace detail {

struct AlgorithmShowing {
    const char* progressText;
    InfoPage infoPage;
};

// What the dialogs add to each sort, in the order of the sorts' table.
inline constexpr std::array<AlgorithmShowing, algorithmCount> algorithmShowings{{
    {"Sortiere mit Bubble Sort...", InfoPage::bubbleSort},
    {"Sortiere mit Bubble Sort (optimiert)...", InfoPage::bubbleSort},
    {"Sortiere mit Ripple Sort...", InfoPage::rippleSort},
    {"Sortiere mit Shaker Sort...", InfoPage::shakerSort},
    {"Sortiere mit Quick Sort (rekursiv)...", InfoPage::quickSort},
    {"Sortiere mit Quick Sort (iteraiv)...", InfoPage::quickSort},
    {"Sortiere mit Insertion Sort...", InfoPage::insertionSort},
    {"Sortiere mit Selection Sort...", InfoPage::selectionSort},
    {"Sortiere mit Heap Sort (top-down)...", InfoPage::heapSort},
    {"Sortiere mit Heap Sort (bottom-up)...", InfoPage::heapSort},
    {"Sortiere mit Merge Sort (iterativ)...", InfoPage::mergeSort},
    {"Sortiere mit Shell Sort...", InfoPage::shellSort},
    {"Sortiere mit Radix Exchange Sort...", InfoPage::radixExchangeSort},
    {"Sortiere mit Straight Radix Sort...", InfoPage::straightRadixSort},
}};

constexpr std::array<AlgorithmEntry, algorithmCount> buildAlgorithmCatalogue() {
    std::array<AlgorithmEntry, algorithmCount> catalogue{};
    for (std::size_t bit = 0; bit < catalogue.size(); ++bit) {
        catalogue[bit] = {sortCatalogue[bit].name, algorithmShowings[bit].progressText,
                          sortCatalogue[bit].procedure, algorithmShowings[bit].infoPage};
    }
    return catalogue;
}

} // namespace detail

inline constexpr std::array<AlgorithmEntry, algorithmCount> algorithmCatalogue =
    detail::buildAlgorithmCatalogue();
