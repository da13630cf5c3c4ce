#pragma once

#include "platform/display/device.h"

#include <cstdint>
#include <optional>

// The sound of a film: while it is on, what draws the film may ask for a
// short tone at each mark, and the film's device sounds it. Tones never wait:
// one that cannot go at once is dropped, so that the film's counts, waits,
// pixels and pacing are those without sound.
namespace gfx {

inline constexpr int minToneMicros = 6000;
// The length of a tone of durationMicros at speed 2^speedExponent.
int toneMicrosAtSpeed(int durationMicros, int speedExponent);

class FilmSound {
  public:
    void setOn(bool on) { on_ = on; }
    bool on() const { return on_; }
    // Starts a film: no tone before.
    void start() { lastToneMicros_.reset(); }

    // The tone of that pitch, durationMicros long at speed ×1, if sound is
    // on: at a faster speed that much shorter (down to minToneMicros), and
    // none when it follows the tone before closer than a third of its length,
    // so that tones never pile up.
    std::optional<ToneRequest> tone(int hz, int durationMicros, int speedExponent,
                                    std::int64_t now);

  private:
    bool on_ = false;
    std::optional<std::int64_t> lastToneMicros_;
};

} // namespace gfx
