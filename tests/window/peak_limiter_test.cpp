#include "platform/window/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using windowhelper::PeakLimiter;

constexpr double ceiling = 0.8;

std::vector<double> limited(PeakLimiter& limiter, const std::vector<double>& input) {
    std::vector<double> output;
    output.reserve(input.size());
    for (const double sample : input) {
        output.push_back(limiter.next(sample));
    }
    return output;
}

std::vector<double> sine(double amplitude, double cyclesPerSample, std::size_t count) {
    std::vector<double> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = amplitude * std::sin(2 * std::numbers::pi * cyclesPerSample * i);
    }
    return samples;
}

double peakOf(const std::vector<double>& samples, std::size_t from = 0) {
    double peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

TEST(PeakLimiterTest, BelowTheCeilingEverySampleLeavesUnchangedAfterTheAttack) {
    for (const std::int64_t attack : {1, 7, 96}) {
        SCOPED_TRACE(attack);
        PeakLimiter limiter(ceiling, attack, 2400);
        EXPECT_EQ(limiter.latency(), attack);
        std::vector<double> input = sine(0.79, 0.013, 3000);
        input[1000] = -ceiling; // at the ceiling: still untouched
        const std::vector<double> output = limited(limiter, input);
        for (std::size_t i = 0; i < output.size(); ++i) {
            const auto from = static_cast<std::int64_t>(i) - attack;
            ASSERT_EQ(output[i], from < 0 ? 0.0 : input[static_cast<std::size_t>(from)]) << i;
        }
    }
}

// A loud stretch after silence, a lone spike and a loud sine: the gain has
// fallen by the time each peak leaves, so no sample passes the ceiling, and
// it falls along a ramp, so that it never jumps.
TEST(PeakLimiterTest, TheGainFallsAlongARampBeforeEachPeakAndNoSamplePassesTheCeiling) {
    const std::int64_t attack = 96;
    std::vector<double> constantStep(2000, 0.5);
    std::fill(constantStep.begin() + 1000, constantStep.end(), 2.0);
    std::vector<double> spike(2000, 0.3);
    spike[1000] = 10.0;
    const struct {
        const char* what;
        std::vector<double> input;
    } cases[] = {
        {"a step up", constantStep},
        {"a spike", spike},
        {"a loud sine", sine(3.0, 0.01, 4000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PeakLimiter limiter(ceiling, attack, 2400);
        const std::vector<double> output = limited(limiter, c.input);
        EXPECT_LE(peakOf(output), ceiling * (1 + 1e-12));
        EXPECT_GT(peakOf(output), ceiling * 0.95);
        // The gain of every sample that is not near silence, its output over
        // its input, moves by at most a share of the ramp per sample.
        double before = 1.0; // before the first sample
        double beforeAt = -1;
        for (std::size_t i = static_cast<std::size_t>(attack); i < output.size(); ++i) {
            const double input = c.input[i - static_cast<std::size_t>(attack)];
            if (std::abs(input) < 0.1) {
                continue;
            }
            const double gain = output[i] / input;
            const double mostPerSample = 1.0 / static_cast<double>(attack + 1);
            ASSERT_LE(std::abs(gain - before),
                      mostPerSample * (static_cast<double>(i) - beforeAt) + 1e-9)
                << "at sample " << i;
            before = gain;
            beforeAt = static_cast<double>(i);
        }
    }
}

TEST(PeakLimiterTest, AfterAPeakTheGainRecoversSmoothlyWithinTheRelease) {
    const std::int64_t release = 2400;
    PeakLimiter limiter(ceiling, 96, release);
    std::vector<double> input = sine(0.5, 0.01, 30000);
    for (std::size_t i = 5000; i < 6000; ++i) {
        input[i] *= 8; // a loud burst: the gain falls to about 0.2
    }
    const std::vector<double> output = limited(limiter, input);
    const auto after = [&](std::int64_t samples) {
        const std::size_t from = 6000 + 96 + static_cast<std::size_t>(samples);
        return peakOf(std::vector<double>(output.begin() + static_cast<long>(from),
                                          output.begin() + static_cast<long>(from + 100))) /
               0.5;
    };
    EXPECT_LT(after(0), 0.3);                                         // still held down
    EXPECT_NEAR(after(release), 1 - (1 - 0.2) / std::exp(1.0), 0.05); // recovering
    EXPECT_GT(after(8 * release), 0.999);                             // back in full
    EXPECT_LT(after(release / 2), after(release));
}

} // namespace
