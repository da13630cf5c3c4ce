/*
 * Carries out the drawing calls on the one shared graphics state. A call that changes the picture
 * writes to the buffer first and then goes through afterDrawing, which tells the device and, for a
 * pixel or a bar, charges the mark time. The setters only store colour, fill and text style for
 * later calls. Without a device the calls still draw into the buffer, but no time is charged.
 */
#include "platform/clock/clock.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/graphics_state.h"
#include "platform/gfx/raster.h"

namespace gfx {

namespace {
// The small stroked font: the Hershey simplex face, read at its first use.
StrokeFont& smallFont() {
    static StrokeFont font("futural");
    return font;
}

StrokeFont& fontOf(Font /*font*/) {
    return smallFont();
}

// Shows the change and, for a mark, charges its drawing time.
void afterDrawing(bool mark) {
    GraphicsState& state = graphicsState();
    if (!state.device) {
        return;
    }
    state.device->drawn();
    if (!mark || state.markCostMicros <= 0) {
        return;
    }
    Clock& clock = currentClock();
    // Without a deadline from the pacer the drawing goes on at once. The program did not ask for
    // this sleep, hence the false.
    if (auto deadline = state.pacer.chargeMark(state.markCostMicros, clock.nowMicros())) {
        state.device->sleepUntil(*deadline, false);
    }
}
} // namespace

void clearScreen() {
    graphicsState().buffer.clear(0);
    afterDrawing(false);
}

void setColour(int colour) {
    graphicsState().colour = colour;
}

int colour() {
    return graphicsState().colour;
}

void line(int x1, int y1, int x2, int y2) {
    GraphicsState& state = graphicsState();
    rasterLine(state.buffer, x1, y1, x2, y2, state.colour);
    afterDrawing(false);
}

void putPixel(int x, int y, int colour) {
    graphicsState().buffer.set(x, y, colour);
    afterDrawing(true);
}

void setFillStyle(FillPattern pattern, int colour) {
    GraphicsState& state = graphicsState();
    state.fillPattern = pattern;
    state.fillColour = colour;
}

void bar(int left, int top, int right, int bottom) {
    GraphicsState& state = graphicsState();
    // An empty pattern paints colour 0 over what was there and ignores the stored colour: after
    // setFillStyle(FillPattern::empty, 4) a bar blacks out its rectangle.
    const int fill = state.fillPattern == FillPattern::solid ? state.fillColour : 0;
    rasterBar(state.buffer, left, top, right, bottom, fill);
    // One mark whatever the area: a bar of 2 by 2 pixels costs as much as one of 100 by 50.
    afterDrawing(true);
}

void setTextStyle(Font font, TextDirection direction, int charSize) {
    graphicsState().textStyle = TextStyle{font, direction, charSize};
}

void outTextAt(int x, int y, std::string_view text) {
    GraphicsState& state = graphicsState();
    const TextStyle& style = state.textStyle;
    fontOf(style.font)
        .draw(state.buffer, x, y, text, style.charSize, style.direction, state.colour);
    afterDrawing(false);
}

int textWidth(std::string_view text) {
    const TextStyle& style = graphicsState().textStyle;
    return fontOf(style.font).textWidth(text, style.charSize);
}

int textHeight() {
    const TextStyle& style = graphicsState().textStyle;
    return fontOf(style.font).textHeight(style.charSize);
}

const FrameBuffer& frameBuffer() {
    return graphicsState().buffer;
}

int pixel(int x, int y) {
    return graphicsState().buffer.at(x, y);
}

} // namespace gfx
