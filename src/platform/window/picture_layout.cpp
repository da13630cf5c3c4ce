/*
 * Computes where the picture lies in a window and which window pixels a part of it touches.
 * layoutPicture chooses the size and centres it; windowRectOf maps rectangles through that result,
 * so it needs the same picture size.
 */
#include "platform/window/picture_layout.h"

#include <algorithm>

namespace windowhelper {

PictureLayout layoutPicture(int windowWidth, int windowHeight, int pictureWidth,
                            int pictureHeight) {
    PictureLayout layout;
    // The layout stays all zero: a width of 0 means that there is nothing to draw.
    if (windowWidth <= 0 || windowHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) {
        return layout;
    }
    // For 640x480 in a 1500x1000 window both quotients are 2: the picture is 1280x960, at left 110
    // and top 20.
    layout.scale = std::min(windowWidth / pictureWidth, windowHeight / pictureHeight);
    if (layout.scale >= 1) {
        layout.width = pictureWidth * layout.scale;
        layout.height = pictureHeight * layout.scale;
    } else if (static_cast<long>(windowWidth) * pictureHeight <=
               static_cast<long>(windowHeight) * pictureWidth) {
        // The width is the tighter limit: a 320x300 window shows 320x240.
        layout.width = windowWidth;
        layout.height = std::max(
            1, static_cast<int>(static_cast<long>(windowWidth) * pictureHeight / pictureWidth));
    } else {
        layout.height = windowHeight;
        layout.width = std::max(
            1, static_cast<int>(static_cast<long>(windowHeight) * pictureWidth / pictureHeight));
    }
    layout.left = (windowWidth - layout.width) / 2;
    layout.top = (windowHeight - layout.height) / 2;
    return layout;
}

windowlink::PictureRect PictureLayout::windowRectOf(const windowlink::PictureRect& rect,
                                                    int pictureWidth, int pictureHeight) const {
    // Every window pixel whose part of the picture the rectangle touches.
    const auto from = [](int at, int size, int picture) {
        return static_cast<int>(static_cast<long>(at) * size / picture);
    };
    const auto to = [](int end, int size, int picture) {
        // Rounds up where from rounds down: at half size, picture column 3 gives 1 to 2, which is
        // window column 1.
        return static_cast<int>((static_cast<long>(end) * size + picture - 1) / picture);
    };
    const int x0 = from(rect.x, width, pictureWidth);
    const int y0 = from(rect.y, height, pictureHeight);
    const int x1 = to(rect.x + rect.width, width, pictureWidth);
    const int y1 = to(rect.y + rect.height, height, pictureHeight);
    return {static_cast<std::uint16_t>(left + x0), static_cast<std::uint16_t>(top + y0),
            static_cast<std::uint16_t>(x1 - x0), static_cast<std::uint16_t>(y1 - y0)};
}

} // namespace windowhelper
