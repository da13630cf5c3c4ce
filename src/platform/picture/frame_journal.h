#pragma once

#include <cstdint>
#include <vector>

namespace gfx {

// One write into the frame buffer as a film's history keeps it: which pixel,
// its palette index before and after, and its stamp before (the stamp after
// follows from the order of the writes).
class PixelChange {
  public:
    PixelChange() = default;
    PixelChange(std::uint32_t index, std::uint8_t before, std::uint8_t after,
                std::uint32_t stampBefore)
        : packed_(index | std::uint32_t{before} << indexBits |
                  std::uint32_t{after} << (indexBits + valueBits)),
          stampBefore_(stampBefore) {}

    std::uint32_t index() const { return packed_ & ((1u << indexBits) - 1); }
    std::uint8_t before() const { return valueAt(indexBits); }
    std::uint8_t after() const { return valueAt(indexBits + valueBits); }
    std::uint32_t stampBefore() const { return stampBefore_; }

  private:
    static constexpr int indexBits = 21; // largestPicturePixels
    static constexpr int valueBits = 4;  // 16 colours
    std::uint8_t valueAt(int shift) const {
        return static_cast<std::uint8_t>(packed_ >> shift & ((1u << valueBits) - 1));
    }

    std::uint32_t packed_ = 0;
    std::uint32_t stampBefore_ = 0;
};

// Where a frame buffer notes its writes while a film's history is kept: every
// write in order, and whether the buffer was cleared meanwhile (a clearing is
// not kept: it cuts the history).
struct FrameJournal {
    std::vector<PixelChange> changes;
    bool cleared = false;
};

} // namespace gfx
