#pragma once

#include <cstdint>
#include <vector>

namespace windowhelper {

// The program's icon (packaging/tavi.svg: the film's axes and a rising row
// of marks on black, corners rounded), drawn here at 64x64 pixels for the
// window: rows from the top, each pixel as 0xAARRGGBB (not premultiplied).
inline constexpr int iconSize = 64;
std::vector<std::uint32_t> iconPixels();

} // namespace windowhelper
