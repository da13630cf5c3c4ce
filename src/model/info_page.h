#pragma once

#include <array>

// The pages of the information dialog, each the command of its button: the
// author dialog, the general page and one page per algorithm family.
enum class InfoPage {
    authors = 101,
    general = 102,
    bubbleSort = 103,
    rippleSort = 104,
    shakerSort = 105,
    quickSort = 106,
    heapSort = 107,
    insertionSort = 108,
    selectionSort = 109,
    shellSort = 110,
    mergeSort = 111,
    radixExchangeSort = 112,
    straightRadixSort = 113,
};

inline constexpr int commandOf(InfoPage page) {
    return static_cast<int>(page);
}

// The text pages, every page but the author dialog, in the order of their commands.
inline constexpr std::array<InfoPage, 12> textPages{
    InfoPage::general,       InfoPage::bubbleSort,        InfoPage::rippleSort,
    InfoPage::shakerSort,    InfoPage::quickSort,         InfoPage::heapSort,
    InfoPage::insertionSort, InfoPage::selectionSort,     InfoPage::shellSort,
    InfoPage::mergeSort,     InfoPage::radixExchangeSort, InfoPage::straightRadixSort};

inline constexpr bool isTextPageCommand(int command) {
    return command >= commandOf(textPages.front()) && command <= commandOf(textPages.back());
}
