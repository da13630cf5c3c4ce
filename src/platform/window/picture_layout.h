#pragma once

#include "platform/window_link/picture.h"

namespace windowhelper {

// Where the picture lies in a window of some size: centred, with its aspect
// ratio, at the largest integer scale that fits; in a window too small for
// the picture at 1:1, shrunk to fit (scale 0: every pixel of the window
// then averages the part of the picture it covers).
struct PictureLayout {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int scale = 0; // 0: shrunk

    // The part of the window that shows the rectangle of the picture.
    windowlink::PictureRect windowRectOf(const windowlink::PictureRect& rect, int pictureWidth,
                                         int pictureHeight) const;
    friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

PictureLayout layoutPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

} // namespace windowhelper
