#pragma once

#include "platform/window/audio_output.h"
#include "platform/window_link/messages.h"

#include <functional>
#include <memory>

namespace windowhelper {

// The sound of the window process: the audio device is opened when it is
// first needed, once; how that went is told to the program in a
// SoundMessage. Without a device every tone is dropped.
class SoundPlayer {
  public:
    using Tell = std::function<void(const windowlink::FromWindow&)>;

    explicit SoundPlayer(Tell tell) : tell_(std::move(tell)) {}

    // Opens the device now, if it was not tried yet.
    void open();
    void play(const windowlink::ToneMessage& tone);
    bool playing() const { return output_ != nullptr; }

  private:
    Tell tell_;
    bool tried_ = false;
    std::unique_ptr<AudioOutput> output_;
};

} // namespace windowhelper
