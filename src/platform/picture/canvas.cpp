/*
 * Keeps a drawing colour, a fill and a text style between calls and passes them on to the raster
 * functions and the stroke font. The picture is held by reference, so it must outlive the canvas.
 * Pixels end in FrameBuffer::set, which clips them and reduces the colour, so nothing is checked
 * here.
 */
#include "platform/picture/canvas.h"

#include "platform/picture/raster.h"

namespace gfx {

void Canvas::resetState() {
    colour_ = white;
    fillPattern_ = FillPattern::solid;
    fillColour_ = white;
    textStyle_ = TextStyle{};
}

void Canvas::clear() {
    picture_.clear(0);
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    rasterLine(picture_, x1, y1, x2, y2, colour_);
}

void Canvas::putPixel(int x, int y, int colour) {
    picture_.set(x, y, colour);
}

void Canvas::setFillStyle(FillPattern pattern, int colour) {
    fillPattern_ = pattern;
    fillColour_ = colour;
}

void Canvas::bar(int left, int top, int right, int bottom) {
    // An empty pattern still paints: it writes index 0 over the whole rectangle.
    rasterBar(picture_, left, top, right, bottom,
              fillPattern_ == FillPattern::solid ? fillColour_ : 0);
}

void Canvas::setTextStyle(Font font, TextDirection direction, int charSize) {
    textStyle_ = TextStyle{font, direction, charSize};
}

void Canvas::outTextAt(int x, int y, std::string_view text) {
    smallFont_.draw(picture_, x, y, text, textStyle_.charSize, textStyle_.direction, colour_);
}

int Canvas::textWidth(std::string_view text) {
    return smallFont_.textWidth(text, textStyle_.charSize);
}

int Canvas::textHeight() {
    return smallFont_.textHeight(textStyle_.charSize);
}

} // namespace gfx
