#pragma once

#include "model/algorithm_colour.h"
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
    InfoPage infoPage;          // information page that describes it
    AlgorithmColour plotColour; // its lines in the growth pictures of the report
};

// The row of a results block that receives the results of the entry with this bit.
inline constexpr int resultRowOf(int bit) {
    return bit + 1;
}

namespace detail {

struct AlgorithmShowing {
    const char* progressText;
    InfoPage infoPage;
    AlgorithmColour plotColour; // related algorithms have related colours
};

// What the dialogs add to each sort, in the order of the sorts' table.
inline constexpr std::array<AlgorithmShowing, algorithmCount> algorithmShowings{{
    {"Sortiere mit Bubble Sort...", InfoPage::bubbleSort, {31, 78, 156}},
    {"Sortiere mit Bubble Sort (optimiert)...", InfoPage::bubbleSort, {79, 163, 224}},
    {"Sortiere mit Ripple Sort...", InfoPage::rippleSort, {230, 97, 0}},
    {"Sortiere mit Shaker Sort...", InfoPage::shakerSort, {214, 160, 0}},
    {"Sortiere mit Quick Sort (rekursiv)...", InfoPage::quickSort, {26, 127, 55}},
    {"Sortiere mit Quick Sort (iteraiv)...", InfoPage::quickSort, {110, 200, 80}},
    {"Sortiere mit Insertion Sort...", InfoPage::insertionSort, {192, 40, 40}},
    {"Sortiere mit Selection Sort...", InfoPage::selectionSort, {240, 128, 128}},
    {"Sortiere mit Heap Sort (top-down)...", InfoPage::heapSort, {108, 52, 131}},
    {"Sortiere mit Heap Sort (bottom-up)...", InfoPage::heapSort, {180, 130, 210}},
    {"Sortiere mit Merge Sort (iterativ)...", InfoPage::mergeSort, {130, 90, 60}},
    {"Sortiere mit Shell Sort...", InfoPage::shellSort, {225, 30, 140}},
    {"Sortiere mit Radix Exchange Sort...", InfoPage::radixExchangeSort, {0, 160, 160}},
    {"Sortiere mit Straight Radix Sort...", InfoPage::straightRadixSort, {140, 140, 0}},
}};

constexpr std::array<AlgorithmEntry, algorithmCount> buildAlgorithmCatalogue() {
    std::array<AlgorithmEntry, algorithmCount> catalogue{};
    for (std::size_t bit = 0; bit < catalogue.size(); ++bit) {
        catalogue[bit] = {sortCatalogue[bit].name, algorithmShowings[bit].progressText,
                          sortCatalogue[bit].procedure, algorithmShowings[bit].infoPage,
                          algorithmShowings[bit].plotColour};
    }
    return catalogue;
}

} // namespace detail

inline constexpr std::array<AlgorithmEntry, algorithmCount> algorithmCatalogue =
    detail::buildAlgorithmCatalogue();
