#include "platform/gfx/frame_buffer.h"

#include "platform/gfx/palette.h"

namespace gfx {

void FrameBuffer::clear(int colour) {
    pixels_.fill(paletteIndex(colour));
}

void FrameBuffer::set(int x, int y, int colour) {
    if (contains(x, y)) {
        pixels_[static_cast<std::size_t>(y * screenWidth + x)] = paletteIndex(colour);
    }
}

int FrameBuffer::at(int x, int y) const {
    return contains(x, y) ? pixels_[static_cast<std::size_t>(y * screenWidth + x)] : 0;
}

} // namespace gfx
