#pragma once

#include "platform/gfx/frame_buffer.h"

namespace gfx {

// Puts the frame buffer on a display and keeps the display responsive.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void present(const FrameBuffer& buffer) = 0;
    // Handles pending window events; true when the display lost its picture
    // (exposed, resized) and must be presented again.
    virtual bool pumpEvents() = 0;
};

} // namespace gfx
