#pragma once

#include <cstdint>

// One step of an algorithm's film as a race replays it: where its teaching
// view's record stood at the step's end, its counts then, and when the film
// reached it on its own time line (its waits and drawing cost at speed 1).
struct RaceStep {
    std::uint64_t lessonMark = 0;
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    std::int64_t filmMicros = 0;

    std::int64_t work() const { return std::int64_t{comparisons} + operations; }
    friend bool operator==(const RaceStep&, const RaceStep&) = default;
};
