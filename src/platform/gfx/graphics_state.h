#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/frame_buffer.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/pacer.h"

#include <memory>

namespace gfx {

struct TextStyle {
    Font font = Font::small;
    TextDirection direction = TextDirection::horizontal;
    int charSize = 4;
};

// Everything graphics mode keeps between calls: the picture, the drawing
// state, the open device and the time line of the drawing cost.
struct GraphicsState {
    FrameBuffer buffer;
    int colour = 15;
    FillPattern fillPattern = FillPattern::solid;
    int fillColour = 15;
    TextStyle textStyle;
    std::unique_ptr<Device> device; // set while in graphics mode
    Pacer pacer;
    int markCostMicros = defaultMarkCostMicros;
};

GraphicsState& graphicsState();

// Chooses and opens the device for graphics mode (see device_choice.h).
std::unique_ptr<Device> openDevice(const FrameBuffer& buffer);

} // namespace gfx
