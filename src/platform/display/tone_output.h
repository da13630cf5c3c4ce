#pragma once

#include "platform/display/device.h"

namespace gfx {

// Where a device without sound of its own sends its tones (the window
// process in its mode for sound alone, say).
class ToneOutput {
  public:
    virtual ~ToneOutput() = default;
    // Plays the tone, or drops it when it cannot go at once.
    virtual void play(const ToneRequest& tone) = 0;
    // Why the tones are not heard, once it knows.
    virtual SoundFault fault() const = 0;
};

} // namespace gfx
