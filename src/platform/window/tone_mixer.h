#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace windowhelper {

// Mixes short tones into a stream of 16-bit mono samples. Each tone is a
// sine that rises and falls with a raised-cosine envelope, so that it begins
// and ends at silence; overlapping tones are added and then limited, so that
// no sample comes near full scale. At most maxVoices tones sound at once: a
// further tone makes the oldest fade out within a release.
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
        double limiterReleaseMicros = 50000;
    };

    explicit ToneMixer(Settings settings);
    ToneMixer() : ToneMixer(Settings{}) {}

    // A tone of that pitch and length from the next sample rendered on.
    void start(double hz, std::int64_t durationMicros);
    // Writes the next samples of the mix.
    void render(std::span<std::int16_t> samples);

    int voicesSounding() const { return static_cast<int>(voices_.size()); }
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
    double limited(double mixed);
    void fadeOldest();

    Settings settings_;
    std::vector<Voice> voices_;
    std::uint64_t startCount_ = 0;
    double gain_ = 1.0; // of the limiter
    double gainRecovery_ = 0;
};

} // namespace windowhelper
