#pragma once

#include <cstdint>

// The seven kinds of test data ("Sortiergrad des Feldes"), by degreeIndex.
enum Degree : std::int16_t {
    unsortedDegree = 0,
    reversedDegree = 1,
    sortedDegree = 2,
    nearlyReversedDegree = 3,
    nearlySortedDegree = 4,
    constantDegree = 5,
    twoToInsertDegree = 6,
};

// Fills elements[1..elementCount] with data of the given degree (0..6), puts
// the sentinel in index 0, reseeds the random source from the time of day
// (seedOfTime) and copies indices 0..elementCount into savedElements.
void generateTestData(std::int16_t degree);
// The same with the random source seeded from the given seed instead of the
// clock, so that the data can be generated again.
void generateTestDataFromSeed(std::int16_t degree, std::uint32_t seed);

// The ramp value r(k) for element count n, k = 0..n-1: the values a running
// sum of 440/n from 20 takes in the program's floating-point format.
std::int16_t rampValue(int k, int n);
