#pragma once

#include <cstddef>
#include <cstdint>

// The picture the graphics window shows: palette indices, row by row without
// gaps, in memory that both processes map. It is a film's 640x480, or a view
// drawn for the window at another size, of at most pictureBytes pixels.
namespace windowlink {

inline constexpr int pictureWidth = 640;
inline constexpr int pictureHeight = 480;
// What the shared picture holds at most (2^21 pixels: 1920x1080 fits).
inline constexpr std::size_t pictureBytes = std::size_t{1} << 21;

// Whether a picture of that size fits the shared picture.
inline bool pictureFits(int width, int height) {
    return width > 0 && height > 0 &&
           static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= pictureBytes;
}

// A rectangle of the picture in pixels.
struct PictureRect {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Whether the rectangle is not empty and lies within a picture of that size.
inline bool insidePicture(const PictureRect& rect, int width = pictureWidth,
                          int height = pictureHeight) {
    return rect.width > 0 && rect.height > 0 && rect.x + rect.width <= width &&
           rect.y + rect.height <= height;
}

} // namespace windowlink
