#pragma once

#include "data/elements.h"
#include "data/test_data.h"
#include "support/fake_clock.h"

#include <cstdint>

// Test data generated at a fixed time of day, so that every run of a benchmark
// sorts the same data.
inline ElementArray fixedTestData(std::int16_t count, std::int16_t degree) {
    ScopedFakeClock fixedTime;
    fixedTime.clock.time = TimeOfDay{12, 0, 0, 0};
    setElementCount(count);
    generateTestData(degree);
    return savedElements;
}

// Makes data the saved copy of count elements and restores it into elements.
inline void useTestData(const ElementArray& data, std::int16_t count) {
    savedElements = data;
    setElementCount(count);
    restoreElements();
}
