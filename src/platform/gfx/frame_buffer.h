#pragma once

#include <array>
#include <cstdint>

namespace gfx {

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;

// The picture of graphics mode: one palette index per pixel, row by row from
// the top left corner. Writes outside the screen are clipped.
class FrameBuffer {
  public:
    using Pixels = std::array<std::uint8_t, screenWidth * screenHeight>;

    void clear(int colour);
    void set(int x, int y, int colour);
    // The palette index at (x, y); 0 outside the screen.
    int at(int x, int y) const;
    const Pixels& pixels() const { return pixels_; }

    static bool contains(int x, int y) {
        return x >= 0 && x < screenWidth && y >= 0 && y < screenHeight;
    }

  private:
    Pixels pixels_{};
};

} // namespace gfx
