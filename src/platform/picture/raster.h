#pragma once

#include "platform/picture/frame_buffer.h"

namespace gfx {

// A straight line from (x1, y1) to (x2, y2), both end points drawn (Bresenham).
void rasterLine(FrameBuffer& buffer, int x1, int y1, int x2, int y2, int colour);

// A solid rectangle between two corners, both included, in any order.
void rasterBar(FrameBuffer& buffer, int left, int top, int right, int bottom, int colour);

} // namespace gfx
