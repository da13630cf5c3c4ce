/*
 * Fits growth exponents to measurements by a straight line on log-log axes. growthOf gathers the
 * measurements of one algorithm and degree, wherever they stand in the list, and hands logLogSlope
 * two point lists over the same element counts, one for the counts and one for the times. Either
 * slope can be missing without affecting the other.
 */
#include "report/growth.h"

#include <algorithm>
#include <cmath>

namespace {

bool sameSeries(const SeriesCell& a, int bit, std::int16_t degree) {
    return a.bit == bit && a.degree == degree;
}

} // namespace

std::optional<double> logLogSlope(const std::vector<std::pair<double, double>>& points) {
    double sumX = 0;
    double sumY = 0;
    for (const auto& [x, y] : points) {
        // Logarithms need positive values; the negated comparison also rejects NaN.
        if (!(x > 0) || !(y > 0)) {
            return std::nullopt;
        }
        sumX += std::log(x);
        sumY += std::log(y);
    }
    const double n = static_cast<double>(points.size());
    double sxx = 0;
    double sxy = 0;
    for (const auto& [x, y] : points) {
        const double dx = std::log(x) - sumX / n;
        sxx += dx * dx;
        sxy += dx * (std::log(y) - sumY / n);
    }
    // Equal x values leave sxx near 0 and no slope to divide out. The points (100, 10000) and
    // (1000, 1000000) give sxx of about 2.65 and sxy of about 5.30, so a slope of 2.
    if (points.size() < 2 || sxx < 1e-12) {
        return std::nullopt;
    }
    return sxy / sxx;
}

std::vector<Growth> growthOf(const std::vector<Measurement>& measurements) {
    std::vector<Growth> growth;
    for (const Measurement& m : measurements) {
        const auto known = std::find_if(growth.begin(), growth.end(), [&](const Growth& g) {
            return g.bit == m.cell.bit && g.degree == m.cell.degree;
        });
        // The first measurement of a series has already gathered all the others.
        if (known != growth.end()) {
            continue;
        }
        std::vector<std::pair<double, double>> counts;
        std::vector<std::pair<double, double>> times;
        for (const Measurement& other : measurements) {
            if (sameSeries(other.cell, m.cell.bit, m.cell.degree)) {
                const double n = other.cell.count;
                // Converted before adding, so that two large 32-bit counts cannot overflow.
                counts.emplace_back(n, double(other.comparisons) + double(other.operations));
                times.emplace_back(n, static_cast<double>(other.medianNanos));
            }
        }
        growth.push_back({m.cell.bit, m.cell.degree, logLogSlope(counts), logLogSlope(times)});
    }
    return growth;
}
