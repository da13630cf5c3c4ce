/*
 * Finds the smallest box around the pixels of one colour, so that tests can measure what was
 * drawn.
 */
#pragma once

#include "platform/picture/frame_buffer.h"

#include <algorithm>

// The bounding box of every pixel of one colour in a picture, within an
// optional search area.
struct InkBox {
    // Starts inside out, so the first pixel found sets all four edges.
    int left = gfx::screenWidth;
    int top = gfx::screenHeight;
    int right = -1;
    int bottom = -1;
    int count = 0;

    bool empty() const { return count == 0; }
    // Both edges belong to the box: 3 to 5 is a width of 3.
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
};

// The search bounds are inclusive too; reversed ones visit no pixel and give an empty box.
inline InkBox inkBox(const gfx::FrameBuffer& picture, int colour, int left = 0, int top = 0,
                     int right = gfx::screenWidth - 1, int bottom = gfx::screenHeight - 1) {
    InkBox box;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (picture.at(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    }
    return box;
}
