#pragma once

#include "platform/clock/clock.h"
#include "platform/picture/frame_buffer.h"

#include <cstdint>

namespace gfx {

// Puts the frame buffer on a display and keeps the display responsive.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void present(const FrameBuffer& buffer) = 0;
    // Handles what arrived for it (window events, answers, a new size); true
    // when the display lost its picture (exposed, resized) or changes held
    // back can go now, so that it must be presented again.
    virtual bool pumpEvents() = 0;
    // Whether it has read input (keys, a close request) that its device has
    // not taken yet.
    virtual bool hasInput() const { return false; }
    // Whether its display has gone, which its device must see at once.
    virtual bool gone() const { return false; }
    // The descriptor a sleep watches for it, pumping it when that is ready;
    // none (-1): it is pumped after every wake.
    virtual WatchedDescriptor watched() const { return {}; }
    // When it must be pumped even if nothing arrived (to find out that its
    // display stopped answering); neverMicros: no such time.
    virtual std::int64_t pumpBy() const { return neverMicros; }
};

} // namespace gfx
