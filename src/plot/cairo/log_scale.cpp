/*
 * Maps values onto a logarithmic axis, finds the whole decades around a range and writes their
 * labels. decadeRange() gives the limits that decadesOf() splits into ticks, and the label
 * functions take those ticks, rounding the logarithm back to a whole exponent. Values must be
 * above 0.
 */
#include "plot/cairo/log_scale.h"

#include <cmath>

LogScale::LogScale(double lo, double hi, double from, double to)
    : lo_(lo), hi_(hi), from_(from), to_(to) {}

double LogScale::at(double value) const {
    // With 1..10000 onto 500..100, the value 100 has the share 2 / 4 and lands at 300. A from
    // greater than to turns the axis round.
    const double share =
        (std::log10(value) - std::log10(lo_)) / (std::log10(hi_) - std::log10(lo_));
    return from_ + share * (to_ - from_);
}

DecadeRange decadeRange(double smallest, double largest) {
    // The 1e-9 keeps a rounding error in log10 from adding a decade to an exact power of ten.
    // 3..4200 gives 1..10000; 100..100 is widened to 100..1000.
    const double lo = std::floor(std::log10(smallest) + 1e-9);
    double hi = std::ceil(std::log10(largest) - 1e-9);
    if (hi <= lo) {
        hi = lo + 1;
    }
    return {std::pow(10.0, lo), std::pow(10.0, hi)};
}

std::vector<double> decadesOf(const DecadeRange& range) {
    std::vector<double> decades;
    const int first = static_cast<int>(std::lround(std::log10(range.lo)));
    const int last = static_cast<int>(std::lround(std::log10(range.hi)));
    for (int k = first; k <= last; ++k) {
        decades.push_back(std::pow(10.0, k));
    }
    return decades;
}

namespace {

// 10^k as "1", "10", "100" (k >= 0).
std::string powerText(int k) {
    std::string text(static_cast<std::size_t>(k) + 1, '0');
    text.front() = '1';
    return text;
}

} // namespace

std::string countTickText(double decade) {
    const int k = static_cast<int>(std::lround(std::log10(decade)));
    if (k < 0) {
        // For 0,01 k is -2: "100" becomes ",00", then ",01", and the 0 goes in front.
        std::string text = powerText(-k);
        text.front() = ',';
        text.back() = '1';
        return "0" + text;
    }
    if (k < 4) {
        return powerText(k);
    }
    if (k < 6) {
        return powerText(k - 3) + ".000";
    }
    if (k < 9) {
        return powerText(k - 6) + " Mio.";
    }
    return powerText(k - 9) + " Mrd.";
}

std::string timeTickText(double nanos) {
    const int k = static_cast<int>(std::lround(std::log10(nanos)));
    const char* const units[] = {"ns", "µs", "ms", "s"};
    if (k < 0) {
        return countTickText(nanos) + " ns";
    }
    // Seconds are the last unit, so longer times only gain zeros: k = 4 gives "10 µs", k = 12
    // gives "1000 s".
    const int unit = k / 3 < 3 ? k / 3 : 3;
    return powerText(k - 3 * unit) + " " + units[unit];
}
