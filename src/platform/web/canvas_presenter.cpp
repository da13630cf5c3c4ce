/*
 * Expands each palette index to four RGBA bytes and hands the whole picture to the page; input is
 * asked of the terminal.
 */
#include "platform/web/canvas_presenter.h"

#include "platform/picture/palette.h"
#include "platform/web/page_bridge.h"

void CanvasPresenter::present(const gfx::FrameBuffer& buffer) {
    const auto& pixels = buffer.pixels();
    rgba_.resize(pixels.size() * 4);
    std::uint8_t* out = rgba_.data();
    for (const std::uint8_t index : pixels) {
        const gfx::Rgb colour = gfx::paletteColour(index);
        *out++ = colour.red;
        *out++ = colour.green;
        *out++ = colour.blue;
        *out++ = 255;
    }
    // The page reads width × height × 4 bytes, so the buffer must hold that many pixels.
    page::showPicture(rgba_.data(), gfx::screenWidth, gfx::screenHeight);
}

bool CanvasPresenter::hasInput() const {
    return page::hasTerminalInput();
}
