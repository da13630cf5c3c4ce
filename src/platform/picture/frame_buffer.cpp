#include "platform/picture/frame_buffer.h"

#include "platform/picture/palette.h"

#include <algorithm>

namespace gfx {

void FrameBuffer::clear(int colour) {
    pixels_.fill(paletteIndex(colour));
    std::fill(stamps_.begin(), stamps_.end(), 0);
    writes_ = 0;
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
