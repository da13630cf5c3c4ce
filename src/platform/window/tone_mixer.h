#pragma once

#include "platform/window/peak_limiter.h"

#include <cstdint>
#include <span>
#include <vector>

namespace windowhelper {

// Mixes short tones into a stream of 16-bit mono samples. Each tone is a
// sine that rises and falls with a raised-cosine envelope, so that it begins
// and ends at silence; overlapping tones are added and then limited
// (PeakLimiter), so that no sample passes the ceiling and none is cut flat
// there. At most maxVoices tones sound at once: a further tone makes the
// oldest fade out within a release.
//
// Pure computation; the audio callback renders from it under the caller's lock.
class ToneMixer {
  public:
    struct Settings {
        int sampleRate = 48000;
        int maxVoices = 12;
        double voiceLevel = 0.3;     // the peak of one tone, of full scale
        double ceiling = 0.8;        // no sample goes beyond it, of full scale
        double attackMicros = 3000;  // rise to full level
        double releaseMicros = 6000; // fall back to silence
        // The limiter's gain falls within its attack, before the peak that
        // needs it (the mix is delayed by as much), and recovers within about
        // its release.
        double limiterAttackMicros = 2000;
        double limiterReleaseMicros = 50000;
    };

    explicit ToneMixer(Settings settings);
    ToneMixer() : ToneMixer(Settings{}) {}

    // A tone of that pitch and length from the next sample rendered on.
    void start(double hz, std::int64_t durationMicros);
    // Writes the next samples of the mix.
    void render(std::span<std::int16_t> samples);

    int voicesSounding() const { return static_cast<int>(voices_.size()); }
    // How many samples after its start a tone is heard: the limiter's look-ahead.
    std::int64_t latencySamples() const { return limiter_.latency(); }
    const Settings& settings() const { return settings_; }

  private:
    struct Voice {
        double phase = 0;
        double step = 0; // of the phase per sample, in turns
        std::int64_t age = 0;
        std::int64_t length = 0; // in samples
        std::int64_t attack = 0;
        std::int64_t release = 0;
        std::uint64_t started = 0; // order of starting
    };

    double envelope(const Voice& voice) const;
    double nextMixed();
    void fadeOldest();

    Settings settings_;
    std::vector<Voice> voices_;
    std::uint64_t startCount_ = 0;
    PeakLimiter limiter_;
};

} // namespace windowhelper
