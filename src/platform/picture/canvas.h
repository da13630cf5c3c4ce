#pragma once

#include "platform/picture/frame_buffer.h"
#include "platform/picture/stroke_font.h"

#include <string_view>

namespace gfx {

enum class FillPattern { empty, solid };
enum class Font { small };

struct TextStyle {
    Font font = Font::small;
    TextDirection direction = TextDirection::horizontal;
    int charSize = 4;
};

// Drawing into one picture in the manner of a BGI graphics mode: a drawing
// colour for lines and text, a fill for bars and a text style, kept between
// calls. The small stroked font is the Hershey simplex face, read at the
// first text.
class Canvas {
  public:
    explicit Canvas(FrameBuffer& picture) : picture_(picture) {}

    // The drawing state as graphics mode starts: white lines and solid
    // white fill, the small font at size 4.
    void resetState();
    // The whole picture black.
    void clear();
    void setColour(int colour) { colour_ = colour; }
    int colour() const { return colour_; }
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

    const FrameBuffer& picture() const { return picture_; }

  private:
    static constexpr int white = 15;

    FrameBuffer& picture_;
    int colour_ = white;
    FillPattern fillPattern_ = FillPattern::solid;
    int fillColour_ = white;
    TextStyle textStyle_;
    StrokeFont smallFont_{"futural"};
};

} // namespace gfx
