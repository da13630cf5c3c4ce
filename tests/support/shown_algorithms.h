#pragma once

#include <array>
#include <string>
#include <vector>

// The algorithms as the user sees them, in the order of the program's table,
// written out once for all tests that check a whole list: the label of the
// check box and of the results row, the progress window's text of a timed run
// and the title the film writes, each exactly as shown ("iteraiv", "Selsection"
// and "Straight-Radix" included). It is the tests' own copy, not read from
// src/, so that a wrong row there shows. A new algorithm adds its row here.
struct ShownAlgorithm {
    const char* name;
    const char* progressText;
    const char* filmTitle;
};

inline constexpr auto shownAlgorithms = std::to_array<ShownAlgorithm>({
    {"Bubble Sort", "Sortiere mit Bubble Sort...", "Sortiere mit Bubble Sort..."},
    {"Bubble Sort (optimiert)", "Sortiere mit Bubble Sort (optimiert)...",
     "Sortiere mit Bubble Sort (optimiert)..."},
    {"Ripple Sort", "Sortiere mit Ripple Sort...", "Sortiere mit Ripple Sort..."},
    {"Shaker Sort", "Sortiere mit Shaker Sort...", "Sortiere mit Shaker Sort..."},
    {"Quick Sort (rekursiv)", "Sortiere mit Quick Sort (rekursiv)...",
     "Sortiere mit Quick Sort (rekursiv)..."},
    {"Quick Sort (iterativ)", "Sortiere mit Quick Sort (iteraiv)...",
     "Sortiere mit Quick Sort (iterativ)..."},
    {"Insertion Sort", "Sortiere mit Insertion Sort...", "Sortiere mit Insertion Sort..."},
    {"Selection Sort", "Sortiere mit Selection Sort...", "Sortiere mit Selsection Sort..."},
    {"Heap Sort (top down)", "Sortiere mit Heap Sort (top-down)...",
     "Sortiere mit Heap Sort (top-down)..."},
    {"Heap Sort (bottom up)", "Sortiere mit Heap Sort (bottom-up)...",
     "Sortiere mit Heap Sort (bottom-up)..."},
    {"Merge Sort (iterativ)", "Sortiere mit Merge Sort (iterativ)...",
     "Sortiere mit Merge Sort (iterativ)..."},
    {"Shell Sort", "Sortiere mit Shell Sort...", "Sortiere mit Shell Sort..."},
    {"Radix Exchange Sort", "Sortiere mit Radix Exchange Sort...",
     "Sortiere mit Radix Exchange Sort..."},
    {"Straight Radix Sort", "Sortiere mit Straight Radix Sort...",
     "Sortiere mit Straight-Radix Sort..."},
});

// The labels in table order.
inline std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    for (const ShownAlgorithm& algorithm : shownAlgorithms) {
        names.emplace_back(algorithm.name);
    }
    return names;
}

// The films' titles in table order.
inline std::vector<std::string> shownFilmTitles() {
    std::vector<std::string> titles;
    for (const ShownAlgorithm& algorithm : shownAlgorithms) {
        titles.emplace_back(algorithm.filmTitle);
    }
    return titles;
}
