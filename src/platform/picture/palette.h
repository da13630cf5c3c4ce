#pragma once

#include <cstdint>

namespace gfx {

// The standard 16-colour palette of graphics mode.
inline constexpr int paletteSize = 16;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of palette index 0..15 (other numbers wrap into the palette).
Rgb paletteColour(int index);

// A colour number reduced to a palette index, as the adapter uses only its low four bits.
inline std::uint8_t paletteIndex(int colour) {
    return static_cast<std::uint8_t>(colour & 0x0F);
}

} // namespace gfx
