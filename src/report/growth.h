#pragma once

#include "report/measurement.h"

#include <optional>
#include <utility>
#include <vector>

// How a measure grows with the element count N: the slope of log(measure)
// over log(N) across the counts, fitted by least squares. About 2 means N²,
// about 1 means N, N log N shows as a little above 1.
struct Growth {
    int bit;
    std::int16_t degree;
    std::optional<double> countSlope; // of comparisons + operations
    std::optional<double> timeSlope;  // of the median time of one run
};

// The slope through points (x, y); none with fewer than two different x or
// with any x or y not above 0.
std::optional<double> logLogSlope(const std::vector<std::pair<double, double>>& points);

// One growth figure per algorithm and degree of the measurements, in the order
// they first appear.
std::vector<Growth> growthOf(const std::vector<Measurement>& measurements);
