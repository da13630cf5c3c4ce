#pragma once

#include <cstdint>

// Colour attribute of a text cell: foreground in the low four bits, background
// in the high four, both numbers of the standard 16-colour palette.
using Attribute = std::uint8_t;
inline constexpr Attribute makeAttribute(int foreground, int background) {
    return static_cast<Attribute>((foreground & 0x0F) | ((background & 0x0F) << 4));
}
