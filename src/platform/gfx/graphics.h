#pragma once

#include "platform/gfx/frame_buffer.h"
#include "platform/gfx/stroke_font.h"

#include <string_view>

// A BGI-style graphics interface: graphics mode of 640x480 pixels in the
// standard 16-colour palette, drawn into one frame buffer that a device shows.
//
// Drawing speed: every putPixel and every bar counts as one mark and costs the
// mark time (see setMarkCostMicros); lines, text and clearing cost nothing.
namespace gfx {

enum class FillPattern { empty, solid };
enum class Font { small };

// Enters graphics mode: chooses a device, clears the screen to black and
// resets colour, fill and text style.
void enterGraphicsMode();
// Leaves graphics mode; the device closes (a window disappears).
void leaveGraphicsMode();
bool inGraphicsMode();

// Clears the whole screen to black.
void clearScreen();
// The drawing colour of lines and text.
void setColour(int colour);
int colour();
// A line in the drawing colour, both end points drawn.
void line(int x1, int y1, int x2, int y2);
void putPixel(int x, int y, int colour);
// The fill of bars: solid in the given colour, or empty (black).
void setFillStyle(FillPattern pattern, int colour);
// A filled rectangle between two corners, both included, without outline.
void bar(int left, int top, int right, int bottom);
void setTextStyle(Font font, TextDirection direction, int charSize);
// Text in the drawing colour with its top left corner at (x, y).
void outTextAt(int x, int y, std::string_view text);
// Width of a text and height of a line in the current text style, in pixels.
int textWidth(std::string_view text);
int textHeight();
// Waits ms milliseconds (0 included) after the drawing cost owed, against a
// running deadline; outside graphics mode a plain wait.
void delay(unsigned ms);

// The picture, for devices and tests.
const FrameBuffer& frameBuffer();
int pixel(int x, int y);

} // namespace gfx
