#pragma once

#include "screen/lesson_text.h"

#include <cstdint>

// The two heap sorts. Both build a min-heap on a[1..N] and move the smallest
// remaining value behind the shrinking heap, which leaves a[1..N] in
// non-increasing order. They differ in how the heap is repaired after each
// extraction. Each procedure stands beside the title of its film and the
// steps its teaching view shows (heap_lessons.cpp).

// Lets the new root sink with siftDown after every extraction.
void heapSortTopDown(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* heapSortTopDownTitle = "Sortiere mit Heap Sort (top-down)...";
extern const LessonText heapSortTopDownLesson;

// Descends from the root along the smaller children to a leaf, moving each
// chosen child up, then climbs back to the place of the element. Leaves
// a[0] = 19, the value that stops the climb at the root.
void heapSortBottomUp(std::int32_t& comparisons, std::int32_t& operations);
inline constexpr const char* heapSortBottomUpTitle = "Sortiere mit Heap Sort (bottom-up)...";
extern const LessonText heapSortBottomUpLesson;

// Lets a[k] sink into the heap a[1..n]: the smaller child (the left of two
// equal ones) moves up while it is smaller than the sinking value. Counts one
// comparison per child compared, one operation per move and one for the final
// placement, even when nothing moved. It tells both heap sorts' teaching
// views the same lines, 1 to 6.
void siftDown(std::int16_t k, std::int16_t n, std::int32_t& comparisons, std::int32_t& operations);
