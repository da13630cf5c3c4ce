#include "platform/window_link/tile_mask.h"

namespace windowlink {

void TileMask::mark(const PictureRect& rect) {
    if (!insidePicture(rect)) {
        return;
    }
    for (int y = rect.y / tileSize; y <= (rect.y + rect.height - 1) / tileSize; ++y) {
        for (int x = rect.x / tileSize; x <= (rect.x + rect.width - 1) / tileSize; ++x) {
            markTile(x, y);
        }
    }
}

std::vector<PictureRect> TileMask::runs() const {
    std::vector<PictureRect> rects;
    for (int y = 0; y < tilesHigh; ++y) {
        int x = 0;
        while (x < tilesWide) {
            if (!marked(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < tilesWide && marked(x, y)) {
                ++x;
            }
            rects.push_back({static_cast<std::uint16_t>(first * tileSize),
                             static_cast<std::uint16_t>(y * tileSize),
                             static_cast<std::uint16_t>((x - first) * tileSize),
                             static_cast<std::uint16_t>(tileSize)});
        }
    }
    return rects;
}

} // namespace windowlink
