#pragma once

#include <cstddef>
#include <cstdint>

// The picture the graphics window shows: 640x480 palette indices, row by row,
// in memory that both processes map.
namespace windowlink {

inline constexpr int pictureWidth = 640;
inline constexpr int pictureHeight = 480;
inline constexpr std::size_t pictureBytes = std::size_t{pictureWidth} * pictureHeight;

// A rectangle of the picture in pixels.
struct PictureRect {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Whether the rectangle is not empty and lies within the picture.
inline bool insidePicture(const PictureRect& rect) {
    return rect.width > 0 && rect.height > 0 && rect.x + rect.width <= pictureWidth &&
           rect.y + rect.height <= pictureHeight;
}

} // namespace windowlink
