#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <span>
#include <vector>

// Offline analysis of 16-bit mono samples for the tests of the films' sound:
// where tones sound, and the dominant frequency of each.
namespace toneanalysis {

// The samples under a Hann window.
inline std::vector<double> hannWindowed(std::span<const std::int16_t> samples) {
    std::vector<double> windowed(samples.size());
    const double n = static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        windowed[i] =
            (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n)) * samples[i];
    }
    return windowed;
}

// The power of one frequency in windowed samples (Goertzel).
inline double powerAt(const std::vector<double>& windowed, double hz, int sampleRate) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / sampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (const double sample : windowed) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious -
           coefficient * previous * beforePrevious;
}

// The power of one frequency in the samples, Hann-windowed.
inline double powerAt(std::span<const std::int16_t> samples, double hz, int sampleRate) {
    return powerAt(hannWindowed(samples), hz, sampleRate);
}

// The frequency between lowHz and highHz with the most power: a scan in
// steps of 1 %, then in steps of 0.05 % around the best.
inline double dominantFrequency(std::span<const std::int16_t> samples, int sampleRate,
                                double lowHz = 50, double highHz = 4000) {
    const std::vector<double> windowed = hannWindowed(samples);
    double best = lowHz;
    double bestPower = -1;
    const auto scan = [&](double from, double to, double ratio) {
        for (double hz = from; hz <= to; hz *= ratio) {
            const double power = powerAt(windowed, hz, sampleRate);
            if (power > bestPower) {
                bestPower = power;
                best = hz;
            }
        }
    };
    scan(lowHz, highHz, 1.01);
    scan(best / 1.01, best * 1.01, 1.0005);
    return best;
}

// A stretch of samples that sounds: [begin, end).
struct Segment {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t length() const { return end - begin; }
};

// The stretches in which some sample exceeds the threshold, split where at
// least minGap samples in a row stay within it.
inline std::vector<Segment> soundingSegments(std::span<const std::int16_t> samples, int threshold,
                                             std::size_t minGap) {
    std::vector<Segment> segments;
    bool open = false;
    std::size_t begin = 0;
    std::size_t lastLoud = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(static_cast<int>(samples[i])) > threshold) {
            if (!open) {
                begin = i;
                open = true;
            }
            lastLoud = i;
        } else if (open && i - lastLoud >= minGap) {
            segments.push_back({begin, lastLoud + 1});
            open = false;
        }
    }
    if (open) {
        segments.push_back({begin, lastLoud + 1});
    }
    return segments;
}

// The largest magnitude of any sample.
inline int peakMagnitude(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// The longest run of equal neighbouring samples within 1 % of the peak
// magnitude: a limiter that cuts leaves runs there (flat tops), a smooth one
// leaves at most two, as the top of any sine of these pitches does.
inline std::size_t longestFlatRunAtPeak(std::span<const std::int16_t> samples) {
    const int nearPeak = peakMagnitude(samples) * 99 / 100;
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const bool atPeak = nearPeak > 0 && std::abs(static_cast<int>(samples[i])) >= nearPeak;
        run = !atPeak ? 0 : (run > 0 && samples[i] == samples[i - 1] ? run + 1 : 1);
        longest = std::max(longest, run);
    }
    return longest;
}

// The dominant frequency of one frame of a pitch track.
struct PitchFrame {
    std::size_t begin = 0; // its first sample
    double hz = 0;
};

// The dominant frequency of every frame of frameLength samples, one each hop
// samples, in which some sample exceeds the threshold: how the pitch moves
// where tones overlap and no gap parts them.
inline std::vector<PitchFrame> pitchTrack(std::span<const std::int16_t> samples, int sampleRate,
                                          std::size_t frameLength, std::size_t hop, int threshold) {
    std::vector<PitchFrame> track;
    for (std::size_t begin = 0; begin + frameLength <= samples.size(); begin += hop) {
        const std::span<const std::int16_t> frame = samples.subspan(begin, frameLength);
        if (peakMagnitude(frame) > threshold) {
            track.push_back({begin, dominantFrequency(frame, sampleRate)});
        }
    }
    return track;
}

} // namespace toneanalysis
