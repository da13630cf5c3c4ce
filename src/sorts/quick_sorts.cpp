#include "sorts/quick_sorts.h"

#include "data/elements.h"
#include "screen/sort_screen.h"
#include "sorts/film_steps.h"
#include "sorts/lesson_steps.h"
#include "sorts/step_waits.h"

namespace {

// The film's wait after each exchange, on top of showSwap's own.
constexpr FallingWait recursiveExchangeWait{.base = 43.0, .perElement = 0.054};
constexpr FallingWait iterativeExchangeWait{.base = 54.0, .perElement = 0.073};

// What the partitions of one quick sort call share: its lesson, the caller's
// counters and the wait after each exchange.
template <typename Lesson> struct QuickSortRun {
    Lesson lesson;
    std::int32_t& comparisons;
    std::int32_t& operations;
    unsigned waitMs;

    std::int16_t partition(std::int16_t l, std::int16_t r);
    void quickSortRange(std::int16_t l, std::int16_t r);
};

// Partitions a[l..r] (r > l) around v = a[r] and returns the pivot's final
// index i: afterwards a[l..i-1] >= v = a[i] >= a[i+1..r].
template <typename Lesson>
std::int16_t QuickSortRun<Lesson>::partition(std::int16_t l, std::int16_t r) {
    const std::int16_t v = elements[r];
    std::int16_t i = l - 1;
    std::int16_t j = r;
    std::int16_t t; // shared by the exchanges and the closing moves
    lesson.at(3, l, r, i, j);
    lesson.mark(0, r);
    lesson.region(0, l, r);
    do {
        // No index test: a[l-1], the sentinel or an element placed by an
        // earlier partition, is not smaller than any element of the range.
        do {
            --j;
            ++comparisons;
            lesson.compare(5, j, r, l, r, i, j);
        } while (elements[j] < v);
        // Stops at r at the latest, where v stands.
        do {
            ++i;
            ++comparisons;
            lesson.compare(6, i, r, l, r, i, j);
        } while (elements[i] > v);
        t = elements[i];
        elements[i] = elements[j];
        elements[j] = t;
        operations += 2;
        lesson.at(7, l, r, i, j);
        showExchange(i, j, waitMs);
    } while (j > i);
    // Undo the last exchange, then the pivot to i and the former a[i] to r.
    lesson.at(9, l, r, i, j);
    operations += 3;
    moveElement(j, elements[i], lightGreen);
    moveElement(i, elements[r], lightGreen);
    moveElement(r, t, lightGreen);
    lesson.mark(0, i);
    lesson.finalPlaces(i, i);
    return i;
}

// Sorts a[l..r], the left part (the larger values) first.
template <typename Lesson>
void QuickSortRun<Lesson>::quickSortRange(std::int16_t l, std::int16_t r) {
    lesson.at(2, l, r);
    if (r <= l) {
        lesson.finalPlaces(l, r); // a single element stands in its place
        return;
    }
    const std::int16_t i = partition(l, r);
    lesson.at(10, l, r, i);
    quickSortRange(l, i - 1);
    lesson.at(11, l, r, i);
    quickSortRange(i + 1, r);
}

template <typename Lesson>
void quickSortRecursiveSteps(Lesson lesson, std::int32_t& comparisons, std::int32_t& operations) {
    beginSortFrame(comparisons, operations, quickSortRecursiveTitle);
    QuickSortRun<Lesson> run{lesson, comparisons, operations, stepWaitMs(recursiveExchangeWait)};
    run.quickSortRange(1, elementCount);
    endSortFrame();
}

template <typename Lesson>
void quickSortIterativeSteps(Lesson lesson, IndexStack& stack, std::int32_t& comparisons,
                             std::int32_t& operations) {
    beginSortFrame(comparisons, operations, quickSortIterativeTitle);
    QuickSortRun<Lesson> run{lesson, comparisons, operations, stepWaitMs(iterativeExchangeWait)};
    std::int16_t l = 1;
    std::int16_t r = elementCount;
    // The whole range stays at the bottom of the stack; popping it ends the sort.
    stack.clear();
    stack.push(l);
    stack.push(r);
    lesson.at(1, l, r);
    do {
        if (r > l) {
            const std::int16_t i = run.partition(l, r);
            const std::int16_t leftSize = i - l;
            const std::int16_t rightSize = r - i;
            lesson.at(10, l, r, i);
            if (leftSize > rightSize) {
                stack.push(l);
                stack.push(i - 1);
                l = i + 1;
            } else {
                stack.push(i + 1);
                stack.push(r);
                r = i - 1;
            }
        } else {
            lesson.finalPlaces(l, r); // a single element stands in its place
            r = stack.pop();
            l = stack.pop();
            lesson.at(11, l, r);
        }
    } while (!stack.isEmpty());
    endSortFrame();
}

} // namespace

void quickSortRecursive(std::int32_t& comparisons, std::int32_t& operations) {
    withLesson([&](auto lesson) { quickSortRecursiveSteps(lesson, comparisons, operations); });
}

void quickSortIterative(std::int32_t& comparisons, std::int32_t& operations) {
    IndexStack stack;
    quickSortIterativeWith(stack, comparisons, operations);
}

void quickSortIterativeWith(IndexStack& stack, std::int32_t& comparisons,
                            std::int32_t& operations) {
    withLesson(
        [&](auto lesson) { quickSortIterativeSteps(lesson, stack, comparisons, operations); });
}
