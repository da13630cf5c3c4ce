#include "report/run_times.h"

#include <algorithm>
#include <iterator>

void RunTimes::add(std::vector<std::int64_t>& runs) {
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<std::int64_t, int>> pass;
    for (const std::int64_t run : runs) {
        if (pass.empty() || pass.back().first != run) {
            pass.emplace_back(run, 0);
        }
        ++pass.back().second;
        total_ += run;
    }
    count_ += static_cast<int>(runs.size());
    std::vector<std::pair<std::int64_t, int>> merged;
    std::merge(counted_.begin(), counted_.end(), pass.begin(), pass.end(),
               std::back_inserter(merged));
    counted_.clear();
    for (const auto& [time, times] : merged) {
        if (!counted_.empty() && counted_.back().first == time) {
            counted_.back().second += times;
        } else {
            counted_.emplace_back(time, times);
        }
    }
}

std::int64_t RunTimes::minimum() const {
    return counted_.empty() ? 0 : counted_.front().first;
}

std::int64_t RunTimes::nth(int n) const {
    for (const auto& [time, times] : counted_) {
        if (n < times) {
            return time;
        }
        n -= times;
    }
    return counted_.empty() ? 0 : counted_.back().first;
}

std::int64_t RunTimes::median() const {
    if (count_ == 0) {
        return 0;
    }
    const std::int64_t upper = nth(count_ / 2);
    if (count_ % 2 == 1) {
        return upper;
    }
    const std::int64_t lower = nth(count_ / 2 - 1);
    return lower + (upper - lower) / 2;
}
