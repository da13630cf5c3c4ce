#pragma once

#include <cstdint>
#include <vector>

namespace gfx {

// What a film in a window measured, for benchmarks that hand it to the
// window device. Times are those of the current clock (monotonic
// microseconds).
struct WindowFilmStats {
    std::int64_t openedMicros = 0;     // graphics mode asked for the window
    std::int64_t firstShownMicros = 0; // its first picture stood on the display (0: never)
    int firstFrameLitPixels = 0;       // pixels not black in that first picture
    // For every present after the first (whose time is firstShownMicros):
    // from the oldest change it carried to its showing, and from its sending
    // to its showing.
    std::vector<std::int64_t> lagsMicros;
    std::vector<std::int64_t> displayMicros;
    int processId = 0; // of the window process; 0 for none
    int scale = 0;     // of the window; 0 before it stood
};

} // namespace gfx
