#include "data/random_source.h"

#include "platform/clock/clock.h"

#include <random>

namespace {
std::mt19937 generator;
}

void reseedRandomFromClock() {
    const TimeOfDay t = timeOfDay();
    const unsigned seed = ((t.hour * 60u + t.minute) * 60u + t.second) * 100u + t.hundredths;
    generator.seed(seed);
}

int randomBelow(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}
