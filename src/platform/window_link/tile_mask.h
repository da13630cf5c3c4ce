#pragma once

#include "platform/window_link/picture.h"

#include <vector>

namespace windowlink {

// Changes of the picture are told in tiles of 16x16 pixels.
inline constexpr int tileSize = 16;
inline constexpr int tilesWide = pictureWidth / tileSize;
inline constexpr int tilesHigh = pictureHeight / tileSize;
// The most runs the tiles of a picture that fits the shared picture give:
// one for every other tile of a row (7944, for a picture of 33 x 63550).
inline constexpr std::size_t maxTileRuns = 8192;

// A set of tiles of a picture of some size (the last column and row of
// tiles may reach beyond its edge), given as few rectangles within it: each
// run of marked tiles in a row of tiles is one rectangle.
class TileMask {
  public:
    explicit TileMask(int width = pictureWidth, int height = pictureHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    void markTile(int tileX, int tileY) { tiles_[indexOf(tileX, tileY)] = true; }
    // Marks every tile the rectangle touches (if it lies within the picture).
    void mark(const PictureRect& rect);
    void markAll();
    void clear();
    bool empty() const;
    bool marked(int tileX, int tileY) const { return tiles_[indexOf(tileX, tileY)]; }
    std::vector<PictureRect> runs() const;

  private:
    std::size_t indexOf(int tileX, int tileY) const {
        return static_cast<std::size_t>(tileY * tilesWide_ + tileX);
    }
    PictureRect tileRun(int first, int end, int tileY) const;

    int width_;
    int height_;
    int tilesWide_;
    int tilesHigh_;
    std::vector<bool> tiles_;
};

} // namespace windowlink
