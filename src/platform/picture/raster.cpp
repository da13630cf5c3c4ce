/*
 * Turns lines and filled rectangles into single FrameBuffer::set calls, in integer arithmetic. A
 * line is walked in full and clipped pixel by pixel in set, while a bar is cut to the picture
 * before its loops start.
 */
#include "platform/picture/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace gfx {

void rasterLine(FrameBuffer& buffer, int x1, int y1, int x2, int y2, int colour) {
    // Always from the left (or upper) end, so a line and its reverse are the same pixels.
    if (x1 > x2 || (x1 == x2 && y1 > y2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (true) {
        buffer.set(x, y, colour);
        if (x == x2 && y == y2) {
            return;
        }
        // Both tests use this one value, so a pass can step diagonally. From (0, 0) to (4, 2) the
        // pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void rasterBar(FrameBuffer& buffer, int left, int top, int right, int bottom, int colour) {
    // A bar wholly outside gives an empty range.
    const int x0 = std::max(std::min(left, right), 0);
    const int x1 = std::min(std::max(left, right), buffer.width() - 1);
    const int y0 = std::max(std::min(top, bottom), 0);
    const int y1 = std::min(std::max(top, bottom), buffer.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            buffer.set(x, y, colour);
        }
    }
}

} // namespace gfx
