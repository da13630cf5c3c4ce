#pragma once

#include <string>
#include <vector>

// A logarithmic axis: values lo..hi (both > 0) onto pixels from..to.
class LogScale {
  public:
    LogScale(double lo, double hi, double from, double to);
    double at(double value) const;
    double lo() const { return lo_; }
    double hi() const { return hi_; }

  private:
    double lo_;
    double hi_;
    double from_;
    double to_;
};

// The whole decades 10^k around the values: lo rounded down, hi rounded up,
// at least one decade apart.
struct DecadeRange {
    double lo;
    double hi;
};
DecadeRange decadeRange(double smallest, double largest);

// The powers of ten from lo to hi.
std::vector<double> decadesOf(const DecadeRange& range);

// Tick labels of decades: counts as "100", "10.000", "1 Mio."; durations in
// nanoseconds as "100 ns", "1 µs", "10 ms", "1 s".
std::string countTickText(double decade);
std::string timeTickText(double nanos);
