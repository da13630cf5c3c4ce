/*
 * Renders tones into sample buffers and measures what comes out: length, pitch, steps between
 * neighbours, peak level and flat runs at the peak. Tones are started on a mixer and then
 * rendered; each render carries on where the last one stopped, so the order and size of the calls
 * decide which tones overlap. The measuring functions come from the test support code, and the
 * last test checks them against sines made without the mixer.
 */
#include "platform/window/tone_mixer.h"
#include "support/tone_analysis.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

using windowhelper::ToneMixer;

constexpr int rate = 48000;

// The mixer moves on by count samples, so a call whose result is dropped still lets time pass for
// its tones.
std::vector<std::int16_t> rendered(ToneMixer& mixer, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    mixer.render(samples);
    return samples;
}

// The product needs 64 bits: 100000 microseconds times 48000 is 4.8 billion, beyond a 32-bit int.
// Divided by a million it gives 4800 samples.
std::size_t samplesIn(int micros) {
    return static_cast<std::size_t>(std::int64_t{micros} * rate / 1000000);
}

TEST(ToneMixerTest, ATonePlaysItsPitchAndLengthAndBeginsAndEndsInSilence) {
    for (const int durationMicros : {30000, 4000, 1000}) {
        SCOPED_TRACE(durationMicros);
        ToneMixer mixer;
        mixer.start(440, durationMicros);
        const std::vector<std::int16_t> samples = rendered(mixer, samplesIn(100000));
        const auto segments = toneanalysis::soundingSegments(samples, 0, samplesIn(1000));
        ASSERT_EQ(segments.size(), 1u);
        // Heard after the limiter's look-ahead.
        EXPECT_NEAR(static_cast<double>(segments[0].end),
                    static_cast<double>(samplesIn(durationMicros)) +
                        static_cast<double>(mixer.latencySamples()),
                    2);
        // The envelope: the first and the last samples stay near silence.
        const int fullLevel = static_cast<int>(mixer.settings().voiceLevel * 32767);
        EXPECT_LT(std::abs(samples[0]), fullLevel / 50);
        EXPECT_LT(std::abs(samples[segments[0].end - 1]), fullLevel / 20);
        EXPECT_EQ(mixer.voicesSounding(), 0);
        // A tone of 1000 microseconds holds less than half a cycle of 440 Hz, too little to
        // measure a pitch from; 4000 hold about 1.8.
        if (durationMicros >= 4000) {
            const std::span<const std::int16_t> tone(samples.data() + segments[0].begin,
                                                     segments[0].length());
            EXPECT_NEAR(toneanalysis::dominantFrequency(tone, rate), 440, 440 * 0.02);
        }
    }
}

TEST(ToneMixerTest, TheEnvelopeRisesWithoutAJump) {
    ToneMixer mixer;
    mixer.start(1000, 30000);
    const std::vector<std::int16_t> samples = rendered(mixer, samplesIn(30000));
    // No step between neighbours beyond what a full-level 1000 Hz sine takes.
    const double fullStep =
        mixer.settings().voiceLevel * 32767 * 2 * std::numbers::pi * 1000 / rate;
    // A sine of amplitude A moves by at most A * 2 * pi * f / rate per sample, here about 0.13 A.
    // The extra 2 leaves room for rounding to whole sample values.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        ASSERT_LE(std::abs(samples[i] - samples[i - 1]), fullStep + 2) << "at sample " << i;
    }
}

TEST(ToneMixerTest, OverlappingTonesAreMixedAndLimitedBelowTheCeiling) {
    ToneMixer mixer;
    mixer.start(300, 40000);
    // Lets the first tone sound alone for 5 ms, so that the second one joins it midway.
    rendered(mixer, samplesIn(5000));
    mixer.start(900, 40000);
    // In 20 ms fit 6 cycles of 300 Hz, 12 of 600 and 18 of 900, all whole numbers, so the two
    // tones hardly leak into the measure at 600 Hz.
    const std::vector<std::int16_t> both = rendered(mixer, samplesIn(20000));
    const double at300 = toneanalysis::powerAt(both, 300, rate);
    const double at900 = toneanalysis::powerAt(both, 900, rate);
    const double between = toneanalysis::powerAt(both, 600, rate);
    EXPECT_GT(at300, 100 * between);
    EXPECT_GT(at900, 100 * between);

    // Every voice at once, in phase: the limiter holds them under the ceiling.
    ToneMixer crowded;
    // Nothing is rendered between the starts, so the tones begin at the same sample and their
    // crests add up.
    for (int i = 0; i < crowded.settings().maxVoices; ++i) {
        crowded.start(500, 50000);
    }
    const std::vector<std::int16_t> loud = rendered(crowded, samplesIn(60000));
    // The cast cuts the fraction off; the 1 added keeps a sample rounded up at the ceiling within
    // the bound.
    const int ceiling = static_cast<int>(crowded.settings().ceiling * 32767) + 1;
    EXPECT_LE(toneanalysis::peakMagnitude(loud), ceiling);
    EXPECT_GT(toneanalysis::peakMagnitude(loud), ceiling * 9 / 10);
    EXPECT_LE(toneanalysis::longestFlatRunAtPeak(loud), 2u);
}

// Tones as a quick film asks for them: 30 ms each, a new one every 10 to 20
// ms, pitches all over the range, for three seconds.
std::vector<std::int16_t> filmOfTones(ToneMixer& mixer) {
    std::vector<std::int16_t> samples;
    // The fixed seed and the wrapping unsigned arithmetic give the same tones on each call, so two
    // mixers can be compared on one film.
    unsigned scatter = 1;
    for (int tone = 0; tone < 200; ++tone) {
        scatter = scatter * 1103515245u + 12345u;
        // Ten bits of scatter spread the pitch evenly by ratio from 120 to 1200 Hz. The first
        // round has scatter 1103527590, whose bits give 454: 120 * 10^(454/1023), about 333 Hz.
        mixer.start(120 * std::pow(10.0, static_cast<double>(scatter >> 16 & 1023) / 1023), 30000);
        // Three other bits choose a step of 10 to 17 ms, 16 ms in the first round. That is shorter
        // than the 30 ms tones, so neighbours overlap.
        const std::vector<std::int16_t> part =
            rendered(mixer, samplesIn(10000 + 1000 * static_cast<int>(scatter >> 8 & 7)));
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

TEST(ToneMixerTest, AQuickFilmsOverlappingTonesNeverSitFlatAtTheirPeak) {
    ToneMixer mixer;
    const std::vector<std::int16_t> film = filmOfTones(mixer);
    const int ceiling = static_cast<int>(mixer.settings().ceiling * 32767) + 1;
    EXPECT_LE(toneanalysis::peakMagnitude(film), ceiling);
    EXPECT_GT(toneanalysis::peakMagnitude(film), ceiling * 9 / 10); // the limiter had to act
    EXPECT_LE(toneanalysis::longestFlatRunAtPeak(film), 2u);

    // The same tones unlimited and then cut at the ceiling sit flat there:
    // what the check above would find in a limiter that cuts.
    ToneMixer::Settings unlimited;
    // The ceiling is a share of full scale, so 100 lies far above it.
    unlimited.ceiling = 100;
    ToneMixer loud(unlimited);
    std::vector<std::int16_t> cut = filmOfTones(loud);
    for (std::int16_t& sample : cut) {
        sample = static_cast<std::int16_t>(std::clamp<int>(sample, -ceiling, ceiling));
    }
    EXPECT_GE(toneanalysis::longestFlatRunAtPeak(cut), 3u);
}

TEST(ToneMixerTest, BeyondItsBoundTheOldestTonesFadeAndNoSampleClips) {
    ToneMixer mixer;
    const int bound = mixer.settings().maxVoices;
    for (int i = 0; i < 5 * bound; ++i) {
        mixer.start(200 + 10 * i, 200000);
        // With no rendering in between, tones pushed out have had no time to fade, so they may
        // still count beside the ones that replaced them. The 10 ms rendered after the loop are
        // enough to bring the count back to the bound.
        EXPECT_LE(mixer.voicesSounding(), 2 * bound);
    }
    const std::vector<std::int16_t> samples = rendered(mixer, samplesIn(10000));
    EXPECT_LE(mixer.voicesSounding(), bound);
    EXPECT_LE(toneanalysis::peakMagnitude(samples),
              static_cast<int>(mixer.settings().ceiling * 32767) + 1);
    // What sounds on is the newest tones'.
    const std::vector<std::int16_t> later = rendered(mixer, samplesIn(20000));
    // Tone i has pitch 200 + 10 * i, so this compares the last one started with the first. Each
    // lasts 200 ms and only 30 are rendered, so the first is quiet because it was pushed out, not
    // because it ran its length.
    EXPECT_GT(toneanalysis::powerAt(later, 200 + 10 * (5 * bound - 1), rate),
              100 * toneanalysis::powerAt(later, 200, rate));
}

TEST(ToneAnalysisTest, FindsTheSegmentsAndThePitchOfKnownTones) {
    // 14400 samples of silence; the tones start at samples 480, 5280 and 10080 and last 1440 each.
    std::vector<std::int16_t> samples(samplesIn(300000), 0);
    const struct {
        int startMicros;
        double hz;
    } tones[] = {{10000, 130}, {110000, 523}, {210000, 1180}};
    for (const auto& tone : tones) {
        const std::size_t start = samplesIn(tone.startMicros);
        for (std::size_t i = 0; i < samplesIn(30000); ++i) {
            samples[start + i] = static_cast<std::int16_t>(
                8000 * std::sin(2 * std::numbers::pi * tone.hz * i / rate));
        }
    }
    const auto segments = toneanalysis::soundingSegments(samples, 100, samplesIn(5000));
    ASSERT_EQ(segments.size(), 3u);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(segments[k].begin), samplesIn(tones[k].startMicros), 10);
        const std::span<const std::int16_t> tone(samples.data() + segments[k].begin,
                                                 segments[k].length());
        EXPECT_NEAR(toneanalysis::dominantFrequency(tone, rate), tones[k].hz, tones[k].hz * 0.01);
    }
    // The cast cuts towards zero, yet 8000 is reached: sample 1200 of the 130 Hz tone lies 3.25
    // cycles in, right on a crest.
    EXPECT_EQ(toneanalysis::peakMagnitude(samples), 8000);
}

} // namespace
