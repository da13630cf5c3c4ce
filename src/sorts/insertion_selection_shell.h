#pragma once

#include "screen/lesson_text.h"

#include <cstdint>

// Straight insertion, straight selection and Shell sort. Each sorts
// elements[1..elementCount] into non-increasing order, counts by its own rule
// and with graphics animates its work with waits that depend on the count.
// Each procedure stands beside the title of its film and the steps its
// teaching view shows (insertion_selection_shell_lessons.cpp).

// Inserts each element into the sorted front; the downward scan stops at the
// sentinel in index 0. Per element with s shifts: max(1, s) comparisons,
// s + 1 operations.
void insertionSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* insertionSortTitle = "Sortiere mit Insertion Sort...";
extern const LessonText insertionSortLesson;

// Exchanges the largest remaining value into place at every position, also
// when it is already there: N(N-1)/2 comparisons, 2(N-1) operations.
void selectionSort(std::int32_t& comparisons, std::int32_t& operations);
// The film's title, misspelt as the program has always shown it.
inline constexpr const char* selectionSortTitle = "Sortiere mit Selsection Sort...";
extern const LessonText selectionSortLesson;

// Gapped insertion with the gaps ..., 40, 13, 4, 1, moving the held value one
// gap at a time.
void shellSort(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* shellSortTitle = "Sortiere mit Shell Sort...";
extern const LessonText shellSortLesson;
