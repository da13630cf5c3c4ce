#pragma once

namespace gfx {

// Starts SDL's video subsystem at its first call, silently and only on a real
// display (X11 or Wayland, no offscreen fallback, no signal handlers). A failed
// start is remembered: later calls return false at once.
bool sdlVideoReady();

} // namespace gfx
