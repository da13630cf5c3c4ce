#pragma once

#include "platform/clock/clock.h"

#include <cstdint>

// The pseudo-random source of the test data: uniform integers, reseeded at
// every generation (from the time of day, or from a given seed).

// Reseeds the source; the same seed gives the same stream.
void reseedRandom(std::uint32_t seed);
// The seed a reading of the time of day gives (0..8639999).
std::uint32_t seedOfTime(const TimeOfDay& time);
// A uniformly distributed integer in 0..n-1 (n >= 1).
int randomBelow(int n);
