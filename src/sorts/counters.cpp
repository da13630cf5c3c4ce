/*
 * Defines the two shared counts once for the whole program.
 */
#include "sorts/counters.h"

std::int32_t comparisons = 0;
std::int32_t operations = 0;
