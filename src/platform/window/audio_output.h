#pragma once

#include "platform/window/tone_mixer.h"
#include "platform/window_link/messages.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace windowhelper {

// The audio device, playing what a tone mixer renders: 16-bit mono samples
// at 48 kHz. SDL's audio callback, on SDL's own thread, touches nothing but
// the mixer, under the lock that play() takes too.
class AudioOutput {
  public:
    // Starts SDL's audio and opens the default device; nullptr when there is
    // none to be had (no audio driver, no device, the device busy).
    static std::unique_ptr<AudioOutput> open();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void play(const windowlink::ToneMessage& tone);

  private:
    AudioOutput() = default;
    static void fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    std::mutex mutex_;
    ToneMixer mixer_;
};

} // namespace windowhelper
