#pragma once

#include "platform/gfx/frame_buffer.h"
#include "platform/gfx/presenter.h"

#include <cstdint>

namespace gfx {

// A presented picture is never more than one frame behind the buffer and is
// presented at most once a frame.
inline constexpr std::int64_t frameMicros = 16000;
// A sleep is cut into slices so that window events are handled meanwhile.
inline constexpr std::int64_t sleepSliceMicros = 4000;

// When a window shows the buffer: once the buffer has changed and a frame
// has passed since the last present, checked after every drawing call,
// before a requested wait sleeps, and while sleeping, slice by slice.
class PresentPolicy {
  public:
    PresentPolicy(Presenter& presenter, const FrameBuffer& buffer)
        : presenter_(presenter), buffer_(buffer) {}

    // Starts with the picture unshown.
    void start();
    // After a drawing call at the monotonic time now.
    void drawn(std::int64_t now);
    // Sleeps on the current clock until the deadline (see Device::sleepUntil).
    void sleepUntil(std::int64_t deadline, bool presentFirst);

  private:
    void presentIfDue(std::int64_t now);
    void present(std::int64_t now);

    Presenter& presenter_;
    const FrameBuffer& buffer_;
    bool changed_ = true;
    bool presentedOnce_ = false;
    std::int64_t lastPresent_ = 0;
};

} // namespace gfx
