#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The times of the runs of one measurement, gathered over several passes:
// kept as distinct values with how often each came, so that even a hundred
// thousand runs of a small sort take little memory, and the median is exact.
class RunTimes {
  public:
    // Adds the runs of one pass (the vector is sorted on the way).
    void add(std::vector<std::int64_t>& runs);

    int count() const { return count_; }
    std::int64_t total() const { return total_; }
    std::int64_t minimum() const; // 0 without runs
    // The middle run; with an even count the mean of the two middle ones.
    std::int64_t median() const;

  private:
    std::int64_t nth(int n) const; // the n-th smallest run, from 0

    std::vector<std::pair<std::int64_t, int>> counted_; // ascending by time
    int count_ = 0;
    std::int64_t total_ = 0;
};
