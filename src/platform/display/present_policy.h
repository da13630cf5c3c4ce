#pragma once

#include "platform/display/presenter.h"
#include "platform/picture/frame_buffer.h"

#include <cstdint>

namespace gfx {

// A presented picture is never more than one frame behind the buffer and is
// presented at most once a frame.
inline constexpr std::int64_t frameMicros = 16000;
// The first frame falls due this long after the start: by then a film has
// drawn its axes, its title and its marks (600 of them cost 9 ms), and a
// window that stands in about that time shows them at once.
inline constexpr std::int64_t firstFrameMicros = frameMicros / 2;

// When a window shows the buffer: once the buffer has changed and a frame
// has passed since the last present, checked after every drawing call,
// before a requested wait sleeps, and while sleeping. A sleep wakes only
// when there is something to do: the next frame falls due (a whole number
// of frames after the last present) with a change not shown yet, the
// presenter's descriptor is ready (an answer, a key, room for its output),
// the presenter must look at its display, the host has input, or a signal
// came; a picture that does not change costs no wake-up. The first frame
// falls due firstFrameMicros after the start, so that it already shows what
// the film drew first.
class PresentPolicy {
  public:
    PresentPolicy(Presenter& presenter, const FrameBuffer& buffer)
        : presenter_(&presenter), buffer_(&buffer) {}

    // Starts with the picture unshown, at the current clock's time.
    void start();
    // After a drawing call at the monotonic time now.
    void drawn(std::int64_t now);
    // Sleeps on the current clock until the deadline (see Device::sleepUntil;
    // neverMicros: none), or until the presenter has input or is gone, or the
    // host's descriptor has input; true for the host's input (or a signal).
    bool sleepUntil(std::int64_t deadline, bool presentFirst, int hostInputFd);
    // Presents that buffer through that presenter from now on, as changed.
    void switchTo(Presenter& presenter, const FrameBuffer& buffer);

  private:
    void presentIfDue(std::int64_t now);
    std::int64_t nextFrame(std::int64_t now) const;
    std::int64_t wakeAt(std::int64_t now, std::int64_t deadline) const;
    void present(std::int64_t now);

    Presenter* presenter_;
    const FrameBuffer* buffer_;
    bool changed_ = true;
    std::int64_t lastPresent_ = 0; // or a frame before the first falls due
};

} // namespace gfx
