#pragma once

#include "platform/picture/frame_journal.h"

#include <cstdint>
#include <vector>

namespace gfx {

// The picture of a film's graphics mode.
inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;
// Changes are kept per tile of 16x16 pixels.
inline constexpr int changeTileSize = 16;
// The most pixels a picture holds (what a change in the journal can name).
inline constexpr int largestPicturePixels = 1 << 21;

// A picture: one palette index per pixel, row by row from the top left
// corner, 640x480 for a film's graphics mode or of another size (at most
// largestPicturePixels) for a view drawn for a device. Writes outside it are
// clipped.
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
    using Pixels = std::vector<std::uint8_t>;

    // A size out of range (none, or more than the largest) is taken as 1x1.
    explicit FrameBuffer(int width = screenWidth, int height = screenHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    int tilesWide() const { return tilesWide_; }
    int tilesHigh() const { return tilesHigh_; }

    void clear(int colour);
    void set(int x, int y, int colour);
    // The palette index at (x, y); 0 outside the screen.
    int at(int x, int y) const;
    const Pixels& pixels() const { return pixels_; }
    // The stamp of the last write at (x, y); 0 outside the screen.
    std::uint32_t stamp(int x, int y) const;
    std::uint64_t changeCount() const { return changes_; }
    std::uint64_t tileChange(int tileX, int tileY) const {
        return tileChanges_[static_cast<std::size_t>(tileY * tilesWide_ + tileX)];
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

    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    void noteChange(std::size_t index) {
        const std::size_t x = index % static_cast<std::size_t>(width_);
        const std::size_t y = index / static_cast<std::size_t>(width_);
        tileChanges_[(y / changeTileSize) * static_cast<std::size_t>(tilesWide_) +
                     x / changeTileSize] = ++changes_;
    }

    int width_;
    int height_;
    int tilesWide_;
    int tilesHigh_;
    Pixels pixels_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t writes_ = 0;
    std::vector<std::uint64_t> tileChanges_;
    std::uint64_t changes_ = 0;
    FrameJournal* journal_ = nullptr;
};

} // namespace gfx
