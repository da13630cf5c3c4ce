#pragma once

#include "screen/lesson_text.h"
#include "sorts/index_stack.h"

#include <cstdint>

// The two quick sorts. Both partition a[l..r] around its rightmost element
// with the same scheme, so for the same data they partition the same ranges
// and report the same counts: one comparison per element test of either scan,
// two operations per exchange and three for the closing moves of a partition.
// Each procedure stands beside the title of its film and the steps its
// teaching view shows (quick_lessons.cpp).

// Sorts the left part first by recursion, then the right part.
void quickSortRecursive(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* quickSortRecursiveTitle = "Sortiere mit Quick Sort (rekursiv)...";
extern const LessonText quickSortRecursiveLesson;

// Keeps the pending ranges as index pairs on a heap-allocated stack, pushing
// the larger part, so that at most floor(log2 N) + 1 pairs are held at once.
void quickSortIterative(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* quickSortIterativeTitle = "Sortiere mit Quick Sort (iterativ)...";
extern const LessonText quickSortIterativeLesson;
// The iterative sort on the given stack, so that its depth can be observed.
void quickSortIterativeWith(IndexStack& stack, std::int32_t& comparisons, std::int32_t& operations);
