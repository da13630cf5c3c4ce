/*
 * One Mersenne Twister serves every draw, so a seed repeats the data only if the draws come in the
 * same order.
 */
#include "data/random_source.h"

#include <random>

namespace {
std::mt19937 generator;
}

std::uint32_t seedOfTime(const TimeOfDay& t) {
    return ((t.hour * 60u + t.minute) * 60u + t.second) * 100u + t.hundredths;
}

void reseedRandom(std::uint32_t seed) {
    generator.seed(seed);
}

int randomBelow(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}
