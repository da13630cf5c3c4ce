/*
 * Collects which tiles of a picture have changed and gives them back as rectangles of pixels.
 * mark() turns pixels into tiles and runs() turns tiles into pixels again, both with the tile
 * counts fixed in the constructor. Marks add up until clear().
 */
#include "platform/window_link/tile_mask.h"

#include <algorithm>

namespace windowlink {

// Rounds up so that a partly covered last tile counts: a width of 33 gives (33 + 15) / 16 = 3
// tiles. A size of 0 becomes 1 and still has a tile.
TileMask::TileMask(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      tilesWide_((width_ + tileSize - 1) / tileSize),
      tilesHigh_((height_ + tileSize - 1) / tileSize),
      tiles_(static_cast<std::size_t>(tilesWide_) * static_cast<std::size_t>(tilesHigh_), false) {}

void TileMask::mark(const PictureRect& rect) {
    if (!insidePicture(rect, width_, height_)) {
        return;
    }
    // The - 1 finds the last pixel covered: x 10 with width 6 ends at pixel 15, still in tile 0.
    for (int y = rect.y / tileSize; y <= (rect.y + rect.height - 1) / tileSize; ++y) {
        for (int x = rect.x / tileSize; x <= (rect.x + rect.width - 1) / tileSize; ++x) {
            markTile(x, y);
        }
    }
}

void TileMask::markAll() {
    std::fill(tiles_.begin(), tiles_.end(), true);
}

void TileMask::clear() {
    std::fill(tiles_.begin(), tiles_.end(), false);
}

bool TileMask::empty() const {
    return std::none_of(tiles_.begin(), tiles_.end(), [](bool tile) { return tile; });
}

// The tiles first..end-1 of the row, cut at the picture's edges.
PictureRect TileMask::tileRun(int first, int end, int tileY) const {
    const int x = first * tileSize;
    const int y = tileY * tileSize;
    // With a width of 33, tile 2 starts at 32 and is min(48, 33) - 32 = 1 pixel wide.
    return {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
            static_cast<std::uint16_t>(std::min(end * tileSize, width_) - x),
            static_cast<std::uint16_t>(std::min(y + tileSize, height_) - y)};
}

std::vector<PictureRect> TileMask::runs() const {
    std::vector<PictureRect> rects;
    for (int y = 0; y < tilesHigh_; ++y) {
        int x = 0;
        while (x < tilesWide_) {
            if (!marked(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < tilesWide_ && marked(x, y)) {
                ++x;
            }
            rects.push_back(tileRun(first, x, y));
        }
    }
    return rects;
}

} // namespace windowlink
