#pragma once

// The pseudo-random source of the test data: uniform integers, reseeded from
// the time of day at every generation.
void reseedRandomFromClock();
// A uniformly distributed integer in 0..n-1 (n >= 1).
int randomBelow(int n);
