#pragma once

// How graphics mode shows the frame buffer. Normally chosen automatically when
// graphics mode is entered (a window when one can be opened); tests force the
// headless device and switch off the drawing cost.
namespace gfx {

// true: every graphics mode from now on is headless (the buffer only).
void useHeadlessDevice(bool headless);

// The time one mark (pixel or small rectangle) costs to draw, in microseconds,
// as on the hardware the films were made for. 0 switches the cost off.
void setMarkCostMicros(int micros);

} // namespace gfx
