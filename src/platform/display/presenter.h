#pragma once

#include "platform/picture/frame_buffer.h"

namespace gfx {

// Puts the frame buffer on a display and keeps the display responsive.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void present(const FrameBuffer& buffer) = 0;
    // Handles pending window events; true when the display lost its picture
    // (exposed, resized) and must be presented again.
    virtual bool pumpEvents() = 0;
    // Whether it has read input (keys, a close request) that its device has
    // not taken yet.
    virtual bool hasInput() const { return false; }
};

} // namespace gfx
