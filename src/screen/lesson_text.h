#pragma once

#include <array>
#include <cstddef>

// What the teaching view says of one algorithm beside its bars: its steps as
// short pseudocode (the line now running is marked), the names of its index
// variables (their values stand beside the code), and what its landmarks
// and regions are. Each sort names its own once, beside its procedure.
//
// A procedure tells the film where it stands through sorts/lesson_steps.h:
// the line (1-based, into lines), the variables (by slot, into variables),
// the landmarks and regions (by slot), the pair it compares, the part known
// to be in its final place.

// What a landmark (an index of the element it stands for) or a region (a
// stretch of elements) means, for its colour and the legend.
enum class LessonRole : unsigned char {
    none,
    pivot,    // the element the quick sorts partition around
    scan,     // a scan index (i, j of a partition, the radix sorts' two ends)
    range,    // the part being worked on (the range a quick sort splits)
    boundary, // the end of the heap
    sifted,   // the node sifting down the heap
    merging,  // a run being merged
    partner,  // the other of two parts side by side (the run merged with the first)
    minimum,  // the least element found so far
    inserted, // the element being inserted
};

// A landmark or region of an algorithm: what it is and its name in the
// legend. A landmark that follows a variable stands at the index the
// variable holds (a scan index); the others stand where the procedure says.
struct LessonLandmark {
    LessonRole role = LessonRole::none; // none: an unused slot
    const char* label = "";
    int variable = -1; // the slot of the variable it follows; -1: none
};

inline constexpr std::size_t lessonVariableSlots = 6;
inline constexpr std::size_t lessonMarkSlots = 4;
inline constexpr std::size_t lessonRegionSlots = 2;
inline constexpr std::size_t lessonMostLines = 16;

struct LessonText {
    std::array<const char*, lessonMostLines> lines{};         // nullptr after the last
    std::array<const char*, lessonVariableSlots> variables{}; // nullptr: unused slot
    std::array<LessonLandmark, lessonMarkSlots> marks{};
    std::array<LessonLandmark, lessonRegionSlots> regions{};

    int lineCount() const {
        int count = 0;
        while (count < static_cast<int>(lines.size()) && lines[static_cast<std::size_t>(count)]) {
            ++count;
        }
        return count;
    }
};
