/*
 * Holds a picture as a flat array of palette indices, with a parallel array of write stamps and a
 * coarser one of change numbers per tile. A write passes through set, which clips it, notes the
 * old state in the journal if one is attached, then updates all three. A clearing restarts the
 * stamps but not the change numbers.
 */
#include "platform/picture/frame_buffer.h"

#include "platform/picture/palette.h"

#include <algorithm>

namespace gfx {

namespace {
bool usableSize(int width, int height) {
    return width > 0 && height > 0 && std::int64_t{width} * height <= largestPicturePixels;
}
} // namespace

// Tile counts round up: a width of 650 gives (650 + 15) / 16 = 41 tiles.
FrameBuffer::FrameBuffer(int width, int height)
    : width_(usableSize(width, height) ? width : 1),
      height_(usableSize(width, height) ? height : 1),
      tilesWide_((width_ + changeTileSize - 1) / changeTileSize),
      tilesHigh_((height_ + changeTileSize - 1) / changeTileSize),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      stamps_(pixels_.size(), 0),
      tileChanges_(static_cast<std::size_t>(tilesWide_) * static_cast<std::size_t>(tilesHigh_), 0) {
}

void FrameBuffer::clear(int colour) {
    std::fill(pixels_.begin(), pixels_.end(), paletteIndex(colour));
    std::fill(stamps_.begin(), stamps_.end(), 0);
    writes_ = 0;
    // The increment is evaluated once, so all tiles share one new number.
    std::fill(tileChanges_.begin(), tileChanges_.end(), ++changes_);
    if (journal_ != nullptr) {
        journal_->changes.clear();
        journal_->cleared = true;
    }
}

void FrameBuffer::set(int x, int y, int colour) {
    if (contains(x, y)) {
        const std::size_t index = indexOf(x, y);
        const std::uint8_t value = paletteIndex(colour);
        // Must precede the stores below, which overwrite the index and stamp noted here.
        if (journal_ != nullptr) {
            journal_->changes.emplace_back(static_cast<std::uint32_t>(index), pixels_[index], value,
                                           stamps_[index]);
        }
        pixels_[index] = value;
        stamps_[index] = ++writes_;
        noteChange(index);
    }
}

int FrameBuffer::at(int x, int y) const {
    return contains(x, y) ? pixels_[indexOf(x, y)] : 0;
}

std::uint32_t FrameBuffer::stamp(int x, int y) const {
    return contains(x, y) ? stamps_[indexOf(x, y)] : 0;
}

} // namespace gfx
