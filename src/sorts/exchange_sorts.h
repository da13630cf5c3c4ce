#pragma once

#include "screen/lesson_text.h"

#include <cstdint>

// The four sorts that work only by exchanging two elements. Each sorts
// elements[1..elementCount] into non-increasing order, counts one comparison
// per element comparison and two operations per exchange, and with graphics
// shows every exchange. Each procedure stands beside the title of its film
// and the steps its teaching view shows (exchange_lessons.cpp).

// Passes i = N down to 1 over a[1..i], no early exit.
void bubbleSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* bubbleSortTitle = "Sortiere mit Bubble Sort...";
extern const LessonText bubbleSortLesson;

// Passes from the back to position k, stopping after the first pass without an exchange.
void bubbleSortOptimized(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* bubbleSortOptimizedTitle = "Sortiere mit Bubble Sort (optimiert)...";
extern const LessonText bubbleSortOptimizedLesson;

// Compares a[i] with every later element and exchanges at once when the later one is larger.
void rippleSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* rippleSortTitle = "Sortiere mit Ripple Sort...";
extern const LessonText rippleSortLesson;

// A backward and a forward pass per cycle, both bounds shrinking by one per cycle.
void shakerSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* shakerSortTitle = "Sortiere mit Shaker Sort...";
extern const LessonText shakerSortLesson;
