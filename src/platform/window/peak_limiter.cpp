#include "platform/window/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace windowhelper {

PeakLimiter::PeakLimiter(double ceiling, std::int64_t attackSamples, std::int64_t releaseSamples)
    : ceiling_(ceiling), window_(std::max<std::int64_t>(1, attackSamples) + 1),
      recovery_(std::exp(-1.0 / static_cast<double>(std::max<std::int64_t>(1, releaseSamples)))),
      inputs_(static_cast<std::size_t>(window_), 0.0), needed_(static_cast<std::size_t>(window_)),
      gains_(static_cast<std::size_t>(window_), 1.0), gainSum_(static_cast<double>(window_)) {}

double PeakLimiter::next(double input) {
    const auto slot = [this](std::int64_t at) { return static_cast<std::size_t>(at % window_); };
    inputs_[slot(count_)] = input;
    const double delayed = inputs_[slot(count_ + 1)]; // the input of latency() samples before
    const double lowest = lowestNeededGain(neededGain(input));
    released_ = std::min(lowest, 1.0 - (1.0 - released_) * recovery_);
    const double gain = smoothedGain(released_);
    ++count_;
    return delayed * gain;
}

double PeakLimiter::neededGain(double input) const {
    const double level = std::abs(input);
    return level > ceiling_ ? ceiling_ / level : 1.0;
}

// The lowest gain that any input of the window needs. The queue holds, in the
// order they came, the inputs that no later one needs less than: its first is
// the lowest.
double PeakLimiter::lowestNeededGain(double needed) {
    const std::size_t size = needed_.size();
    if (neededCount_ > 0 && needed_[neededFirst_].at <= count_ - window_) {
        neededFirst_ = (neededFirst_ + 1) % size;
        --neededCount_;
    }
    while (neededCount_ > 0 && needed_[(neededFirst_ + neededCount_ - 1) % size].gain >= needed) {
        --neededCount_;
    }
    needed_[(neededFirst_ + neededCount_) % size] = {count_, needed};
    ++neededCount_;
    return needed_[neededFirst_].gain;
}

// The mean of the window's released gains: a ramp as long as the window
// wherever the gain must fall, so that it has fallen far enough when the
// input that needs it leaves. The sum is taken afresh once a window, so that
// rounding does not add up.
double PeakLimiter::smoothedGain(double released) {
    const auto slot = static_cast<std::size_t>(count_ % window_);
    gainSum_ += released - gains_[slot];
    gains_[slot] = released;
    if (slot + 1 == gains_.size()) {
        gainSum_ = 0;
        for (const double gain : gains_) {
            gainSum_ += gain;
        }
    }
    return gainSum_ / static_cast<double>(window_);
}

} // namespace windowhelper
