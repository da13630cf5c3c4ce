#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace windowhelper {

// Keeps a stream of samples within a ceiling without cutting them: it looks
// ahead by its attack, lowers its gain along a ramp of that length so that it
// is low enough when a peak arrives, and lets it recover smoothly after (the
// release, exponential). Below the ceiling it changes nothing but the delay:
// every sample leaves it `attack` samples after it came in.
class PeakLimiter {
  public:
    PeakLimiter(double ceiling, std::int64_t attackSamples, std::int64_t releaseSamples);

    // Takes the next sample and gives the one `latency()` samples before it.
    double next(double input);
    std::int64_t latency() const { return window_ - 1; }

  private:
    double neededGain(double input) const;
    double lowestNeededGain(double needed);
    double smoothedGain(double released);

    // A window of window_ samples: the inputs not yet given out, the needed
    // gains not yet given up (lowest first, as a rising queue) and the gains
    // that the output's gain averages.
    struct Needed {
        std::int64_t at = 0;
        double gain = 1.0;
    };
    double ceiling_;
    std::int64_t window_;
    double recovery_; // the share of the way back to 1 that remains after one sample
    std::vector<double> inputs_;
    std::vector<Needed> needed_;
    std::size_t neededFirst_ = 0;
    std::size_t neededCount_ = 0;
    std::vector<double> gains_;
    double gainSum_ = 0;
    double released_ = 1.0;
    std::int64_t count_ = 0;
};

} // namespace windowhelper
