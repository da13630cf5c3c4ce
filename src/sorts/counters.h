#pragma once

#include <cstdint>

// The two counters of the program: the run hands them to every sort procedure,
// which sets both to 0 and counts into them by its own rules.
extern std::int32_t comparisons;
extern std::int32_t operations;
