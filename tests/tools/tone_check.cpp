// Reads the samples SDL's disk audio driver wrote (16-bit signed mono in the
// machine's byte order, 48000 per second unless given) and prints what sounds
// in them, for the end-to-end tests of the films' sound:
//
//   samples N            how many samples the file holds
//   peak P               the largest magnitude of any sample (full scale 32767)
//   full N               how many samples reach full scale
//   flat N               the longest run of equal samples at the peak
//   tone START LENGTH HZ each stretch that sounds (milliseconds from the start,
//                        its length) and its dominant frequency
//   pitch START HZ       with --pitch: the dominant frequency of every 20 ms
//                        that sound, one each 10 ms (milliseconds from the start)
//
//   tone_check [--pitch] FILE [SAMPLE_RATE]

#include "support/tone_analysis.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
// Louder than 1 % of full scale.
constexpr int soundingThreshold = 327;

void printSummary(const std::vector<std::int16_t>& samples) {
    int full = 0;
    for (std::int16_t sample : samples) {
        full += sample == 32767 || sample <= -32767 ? 1 : 0;
    }
    std::printf("samples %zu\npeak %d\nfull %d\nflat %zu\n", samples.size(),
                toneanalysis::peakMagnitude(samples), full,
                toneanalysis::longestFlatRunAtPeak(samples));
}

// Apart where 10 ms in a row stay quiet.
void printTones(const std::vector<std::int16_t>& samples, int rate) {
    const auto segments = toneanalysis::soundingSegments(samples, soundingThreshold,
                                                         static_cast<std::size_t>(rate / 100));
    for (const toneanalysis::Segment& segment : segments) {
        const std::span<const std::int16_t> tone(samples.data() + segment.begin, segment.length());
        std::printf("tone %.1f %.1f %.1f\n", 1000.0 * segment.begin / rate,
                    1000.0 * segment.length() / rate, toneanalysis::dominantFrequency(tone, rate));
    }
}

void printPitchTrack(const std::vector<std::int16_t>& samples, int rate) {
    const auto frameLength = static_cast<std::size_t>(rate / 50);
    const auto track =
        toneanalysis::pitchTrack(samples, rate, frameLength, frameLength / 2, soundingThreshold);
    for (const toneanalysis::PitchFrame& frame : track) {
        std::printf("pitch %.1f %.1f\n", 1000.0 * frame.begin / rate, frame.hz);
    }
}
} // namespace

int main(int argc, char** argv) {
    const bool pitch = argc > 1 && std::strcmp(argv[1], "--pitch") == 0;
    const int first = pitch ? 2 : 1;
    if (argc <= first) {
        std::fprintf(stderr, "usage: tone_check [--pitch] FILE [SAMPLE_RATE]\n");
        return 2;
    }
    const int rate = argc > first + 1 ? std::atoi(argv[first + 1]) : 48000;
    std::ifstream file(argv[first], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "tone_check: cannot read %s\n", argv[first]);
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

    printSummary(samples);
    printTones(samples, rate);
    if (pitch) {
        printPitchTrack(samples, rate);
    }
    return 0;
}
