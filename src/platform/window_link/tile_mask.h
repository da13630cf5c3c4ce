#pragma once

#include "platform/window_link/picture.h"

#include <bitset>
#include <vector>

namespace windowlink {

// Changes of the picture are told in tiles of 16x16 pixels.
inline constexpr int tileSize = 16;
inline constexpr int tilesWide = pictureWidth / tileSize;
inline constexpr int tilesHigh = pictureHeight / tileSize;

// A set of tiles of the picture, given as few rectangles: each run of marked
// tiles in a row of tiles is one rectangle.
class TileMask {
  public:
    void markTile(int tileX, int tileY) { tiles_.set(indexOf(tileX, tileY)); }
    // Marks every tile the rectangle touches.
    void mark(const PictureRect& rect);
    void clear() { tiles_.reset(); }
    bool empty() const { return tiles_.none(); }
    bool marked(int tileX, int tileY) const { return tiles_.test(indexOf(tileX, tileY)); }
    std::vector<PictureRect> runs() const;

  private:
    static std::size_t indexOf(int tileX, int tileY) {
        return static_cast<std::size_t>(tileY * tilesWide + tileX);
    }

    std::bitset<tilesWide * tilesHigh> tiles_;
};

} // namespace windowlink
