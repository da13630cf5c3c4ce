#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The times of the runs of one measurement, in the same small space whatever
// their number: how many runs fell into each class of times, and the least
// time. Below 512 ns every nanosecond is a class of its own; above, a class is
// 1/256 of an octave wide, and the median is told by the middle of its class,
// within 0.2 % of the exact median of the runs, and never below the least or
// above the longest run. The minimum is exact.
class RunTimes {
  public:
    void add(std::int64_t nanos);

    std::int64_t count() const { return count_; }
    std::int64_t minimum() const { return minimum_; } // 0 without runs
    // The middle run; with an even count the mean of the two middle ones.
    std::int64_t median() const;

  private:
    std::int64_t nth(std::int64_t n) const; // the n-th smallest run, from 0

    std::vector<std::pair<std::uint32_t, std::int64_t>> classes_; // ascending: class, runs
    std::int64_t count_ = 0;
    std::int64_t minimum_ = 0;
    std::int64_t maximum_ = 0;
};

// The class of a time, and the time that stands for a class.
std::uint32_t runTimeClass(std::int64_t nanos);
std::int64_t runTimeOfClass(std::uint32_t timeClass);
