#pragma once

#include <cstdint>

// The four sorts that work only by exchanging two elements. Each sorts
// elements[1..elementCount] into non-increasing order, counts one comparison
// per element comparison and two operations per exchange, and with graphics
// shows every exchange. Each procedure stands beside the title of its film.

// Passes i = N down to 1 over a[1..i], no early exit.
void bubbleSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* bubbleSortTitle = "Sortiere mit Bubble Sort...";

// Passes from the back to position k, stopping after the first pass without an exchange.
void bubbleSortOptimized(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* bubbleSortOptimizedTitle = "Sortiere mit Bubble Sort (optimiert)...";

// Compares a[i] with every later element and exchanges at once when the later one is larger.
void rippleSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* rippleSortTitle = "Sortiere mit Ripple Sort...";

// A backward and a forward pass per cycle, both bounds shrinking by one per cycle.
void shakerSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* shakerSortTitle = "Sortiere mit Shaker Sort...";
