#pragma once

#include "platform/picture/frame_journal.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gfx {

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;
// Changes are kept per tile of 16x16 pixels.
inline constexpr int changeTileSize = 16;
inline constexpr int changeTilesWide = screenWidth / changeTileSize;
inline constexpr int changeTilesHigh = screenHeight / changeTileSize;

// The picture of graphics mode: one palette index per pixel, row by row from
// the top left corner. Writes outside the screen are clipped.
//
// Every pixel also keeps the stamp of its last write, counting up from 1
// after each clearing (0: cleared), so a coarser display can tell which of
// several pixels was drawn last.
//
// Every tile of changeTileSize pixels square keeps the number of the last
// change that touched it (a write or a clearing); the number only grows, so
// a display that noted changeCount() at its last present finds what changed
// since in the tiles with a larger number.
class FrameBuffer {
  public:
    using Pixels = std::array<std::uint8_t, screenWidth * screenHeight>;

    FrameBuffer()
        : stamps_(pixels_.size(), 0), tileChanges_(changeTilesWide * changeTilesHigh, 0) {}

    void clear(int colour);
    void set(int x, int y, int colour);
    // The palette index at (x, y); 0 outside the screen.
    int at(int x, int y) const;
    const Pixels& pixels() const { return pixels_; }
    // The stamp of the last write at (x, y); 0 outside the screen.
    std::uint32_t stamp(int x, int y) const;
    std::uint64_t changeCount() const { return changes_; }
    std::uint64_t tileChange(int tileX, int tileY) const {
        return tileChanges_[static_cast<std::size_t>(tileY * changeTilesWide + tileX)];
    }

    // Notes every write and clearing in the journal from now on (nullptr: none).
    void setJournal(FrameJournal* journal) { journal_ = journal; }
    // For a film's history: puts back a pixel's index and stamp as they were
    // at another time, and the count of writes the stamps go on from.
    void restore(std::uint32_t index, std::uint8_t value, std::uint32_t stamp) {
        pixels_[index] = value;
        stamps_[index] = stamp;
        noteChange(index);
    }
    std::uint32_t writeCount() const { return writes_; }
    void setWriteCount(std::uint32_t writes) { writes_ = writes; }

    static bool contains(int x, int y) {
        return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
    }

  private:
    static std::size_t indexOf(int x, int y) {
        return static_cast<std::size_t>(y * screenWidth + x);
    }
    void noteChange(std::size_t index) {
        const std::size_t x = index % screenWidth;
        const std::size_t y = index / screenWidth;
        tileChanges_[(y / changeTileSize) * changeTilesWide + x / changeTileSize] = ++changes_;
    }

    Pixels pixels_{};
    std::vector<std::uint32_t> stamps_;
    std::uint32_t writes_ = 0;
    std::vector<std::uint64_t> tileChanges_;
    std::uint64_t changes_ = 0;
    FrameJournal* journal_ = nullptr;
};

} // namespace gfx
