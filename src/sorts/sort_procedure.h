#pragma once

#include <cstdint>

// Every instrumented sort procedure sorts elements[1..elementCount] into
// non-increasing order and counts into the two counters, comparisons first.
using SortProcedure = void (*)(std::int32_t& comparisons, std::int32_t& operations);
