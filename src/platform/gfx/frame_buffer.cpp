/*
 * Writes palette indices into the picture and numbers the writes, so that readers can tell their
 * order by pixel and find changed tiles. Clearing restarts the pixel stamps at 0, but changes_
 * counts on.
 */
#include "platform/gfx/frame_buffer.h"

#include "platform/gfx/palette.h"

#include <algorithm>

namespace gfx {

void FrameBuffer::clear(int colour) {
    pixels_.fill(paletteIndex(colour));
    std::fill(stamps_.begin(), stamps_.end(), 0);
    writes_ = 0;
    // The increment is evaluated once, so all tiles get the same new number and count as changed.
    std::fill(tileChanges_.begin(), tileChanges_.end(), ++changes_);
}

void FrameBuffer::set(int x, int y, int colour) {
    if (contains(x, y)) {
        pixels_[indexOf(x, y)] = paletteIndex(colour);
        stamps_[indexOf(x, y)] = ++writes_;
        tileChanges_[static_cast<std::size_t>((y / changeTileSize) * changeTilesWide +
                                              x / changeTileSize)] = ++changes_;
    }
}

int FrameBuffer::at(int x, int y) const {
    return contains(x, y) ? pixels_[indexOf(x, y)] : 0;
}

std::uint32_t FrameBuffer::stamp(int x, int y) const {
    return contains(x, y) ? stamps_[indexOf(x, y)] : 0;
}

} // namespace gfx
