// Reads the samples SDL's disk audio driver wrote (16-bit signed mono in the
// machine's byte order, 48000 per second unless given) and prints what sounds
// in them, for the end-to-end tests of the films' sound:
//
//   samples N            how many samples the file holds
//   peak P               the largest magnitude of any sample (full scale 32767)
//   full N               how many samples reach full scale
//   tone START LENGTH HZ each stretch that sounds (milliseconds from the start,
//                        its length) and its dominant frequency
//
//   tone_check FILE [SAMPLE_RATE]

#include "support/tone_analysis.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tone_check FILE [SAMPLE_RATE]\n");
        return 2;
    }
    const int rate = argc > 2 ? std::atoi(argv[2]) : 48000;
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "tone_check: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                  std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

    int full = 0;
    for (std::int16_t sample : samples) {
        full += sample == 32767 || sample <= -32767 ? 1 : 0;
    }
    std::printf("samples %zu\npeak %d\nfull %d\n", samples.size(),
                toneanalysis::peakMagnitude(samples), full);
    // Louder than 1 % of full scale; apart where 10 ms in a row stay quieter.
    const auto segments =
        toneanalysis::soundingSegments(samples, 327, static_cast<std::size_t>(rate / 100));
    for (const toneanalysis::Segment& segment : segments) {
        const std::span<const std::int16_t> tone(samples.data() + segment.begin, segment.length());
        std::printf("tone %.1f %.1f %.1f\n", 1000.0 * segment.begin / rate,
                    1000.0 * segment.length() / rate, toneanalysis::dominantFrequency(tone, rate));
    }
    return 0;
}
