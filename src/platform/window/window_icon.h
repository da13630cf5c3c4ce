#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace windowhelper {

// The program's icon (packaging/tavi.svg: the film's axes and a rising row
// of marks on black, corners rounded), drawn at 64x64 pixels for the
// window: rows from the top, each pixel as 0xAARRGGBB (not premultiplied).
inline constexpr int iconSize = 64;
using IconPixels = std::array<std::uint32_t, std::size_t{iconSize} * iconSize>;
IconPixels iconPixels();

} // namespace windowhelper
