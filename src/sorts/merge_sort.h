#pragma once

#include "screen/lesson_text.h"

#include <cstdint>

// Natural merge sort without recursion: every pass splits a[1..N] into maximal
// non-increasing runs and merges neighbouring runs in pairs; an odd last run
// waits for the next pass. Stable. Counts only the comparisons that extend a
// run and the comparisons of the merges. The procedure stands beside the
// title of its film and the steps its teaching view shows (merge_lessons.cpp).
void mergeSortIterative(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* mergeSortIterativeTitle = "Sortiere mit Merge Sort (iterativ)...";
extern const LessonText mergeSortIterativeLesson;

// Merges the adjacent runs a[l..m] and a[m+1..r] (l <= m < r) through a
// scratch buffer, the first run's element first on equal values. Costs 2s
// operations for s = r - l + 1 elements; only the copy-back is shown.
void merge(std::int16_t l, std::int16_t m, std::int16_t r, std::int32_t& comparisons,
           std::int32_t& operations);
