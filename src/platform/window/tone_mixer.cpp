#include "platform/window/tone_mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace windowhelper {

namespace {
std::int64_t samplesOf(double micros, int sampleRate) {
    return std::llround(micros * sampleRate / 1e6);
}

// 0 at the start of a rise of that many samples, 1 at its end.
double raisedCosine(std::int64_t at, std::int64_t length) {
    if (at >= length) {
        return 1.0;
    }
    return 0.5 -
           0.5 * std::cos(std::numbers::pi * static_cast<double>(at) / static_cast<double>(length));
}
} // namespace

ToneMixer::ToneMixer(Settings settings)
    : settings_(settings),
      limiter_(settings.ceiling, samplesOf(settings.limiterAttackMicros, settings.sampleRate),
               samplesOf(settings.limiterReleaseMicros, settings.sampleRate)) {
    voices_.reserve(static_cast<std::size_t>(2 * settings_.maxVoices));
}

void ToneMixer::start(double hz, std::int64_t durationMicros) {
    const int rate = settings_.sampleRate;
    Voice voice;
    voice.step = hz / rate;
    voice.length = std::max<std::int64_t>(2, samplesOf(static_cast<double>(durationMicros), rate));
    // A tone too short for its envelope rises for a third and falls for the rest.
    voice.attack = std::min(samplesOf(settings_.attackMicros, rate), voice.length / 3);
    voice.release = std::min(samplesOf(settings_.releaseMicros, rate), voice.length - voice.attack);
    voice.started = startCount_++;
    fadeOldest();
    voices_.push_back(voice);
}

// With every voice sounding, the oldest that is not yet fading ends within a
// release; a tone is cut off outright only when twice as many sound.
void ToneMixer::fadeOldest() {
    const auto fading = [](const Voice& v) { return v.length - v.age <= v.release; };
    const auto sounding =
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return !fading(v); });
    if (sounding >= settings_.maxVoices) {
        auto oldest = std::find_if(voices_.begin(), voices_.end(),
                                   [&](const Voice& v) { return !fading(v); });
        oldest->length = oldest->age + oldest->release;
    }
    if (voices_.size() >= static_cast<std::size_t>(2 * settings_.maxVoices)) {
        voices_.erase(voices_.begin());
    }
}

double ToneMixer::envelope(const Voice& voice) const {
    return std::min(raisedCosine(voice.age, voice.attack),
                    raisedCosine(voice.length - voice.age, voice.release));
}

double ToneMixer::nextMixed() {
    double mixed = 0;
    for (Voice& voice : voices_) {
        mixed += envelope(voice) * std::sin(2 * std::numbers::pi * voice.phase);
        voice.phase += voice.step;
        voice.phase -= std::floor(voice.phase);
        ++voice.age;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.age >= v.length; });
    return mixed * settings_.voiceLevel;
}

void ToneMixer::render(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        const double value = limiter_.next(nextMixed());
        sample = static_cast<std::int16_t>(std::lround(value * 32767.0));
    }
}

} // namespace windowhelper
