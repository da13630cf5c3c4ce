/*
 * Opens an SDL window and shows the frame buffer in it through a renderer and one streaming
 * texture of the screen's own size. Each present turns palette indices into ARGB pixels, uploads
 * them and lets the renderer stretch them over the window. Pumping events passes keys to the sink,
 * reports close requests to the film controls and tells the caller when the picture must be
 * presented again.
 */
#include "platform/gfx/sdl_window.h"

#include "platform/gfx/film_controls.h"
#include "platform/gfx/key_press.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/sdl_keys.h"
#include "platform/gfx/sdl_video.h"
#include "platform/gfx/stderr_silencer.h"

#include <SDL.h>
#include <algorithm>

namespace gfx {

namespace {
constexpr const char* windowTitle = "TAVI";

// The largest integer factor by which the screen fits the usable display area.
int fittingScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    // A usable area of 1920x1040 gives min(3, 2) = 2, a window of 1280x960; a display smaller than
    // the screen still gives 1.
    return std::max(1, std::min(usable.w / screenWidth, usable.h / screenHeight));
}

std::array<std::uint32_t, paletteSize> argbPalette() {
    std::array<std::uint32_t, paletteSize> argb{};
    for (int i = 0; i < paletteSize; ++i) {
        const Rgb rgb = paletteColour(i);
        argb[static_cast<std::size_t>(i)] = 0xFF000000u | (std::uint32_t{rgb.red} << 16) |
                                            (std::uint32_t{rgb.green} << 8) | rgb.blue;
    }
    return argb;
}
} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open() {
    if (!sdlVideoReady()) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used. If create fails halfway, the
    // destructor frees what was already made.
    std::unique_ptr<SdlWindow> window(new SdlWindow);
    if (!window->create()) {
        return nullptr;
    }
    return window;
}

bool SdlWindow::create() {
    StderrSilencer silence;
    scale_ = fittingScale();
    window_ = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               screenWidth * scale_, screenHeight * scale_, SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        return false;
    }
    // Any driver will do at first; the software renderer is the second try when none can be made.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        return false;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 screenWidth, screenHeight);
    if (texture_ == nullptr) {
        return false;
    }
    SDL_RaiseWindow(window_);
    // Without text input SDL sends no SDL_TEXTINPUT events, and ordinary characters would never
    // reach the key sink.
    SDL_StartTextInput();
    return true;
}

SdlWindow::~SdlWindow() {
    // Released in reverse order of creation, since the texture belongs to the renderer and the
    // renderer to the window.
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_PumpEvents(); // let the window disappear at once
    }
}

void SdlWindow::present(const FrameBuffer& buffer) {
    static const std::array<std::uint32_t, paletteSize> palette = argbPalette();
    const FrameBuffer::Pixels& pixels = buffer.pixels();
    std::transform(pixels.begin(), pixels.end(), argb_.begin(),
                   [](std::uint8_t index) { return palette[index]; });
    // The pitch is in bytes: 640 pixels of 4 bytes make 2560 a row.
    SDL_UpdateTexture(texture_, nullptr, argb_.data(), screenWidth * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlWindow::pumpEvents() {
    bool lostPicture = false;
    SDL_Event event;
    // Empties the whole queue, so a lost picture is remembered across the events that follow it.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            lostPicture = true;
        }
        if (auto key = keyPressOf(event)) {
            deliverKey(*key);
        }
        if (asksToClose(event)) {
            filmDisplayGone();
        }
    }
    return lostPicture;
}

} // namespace gfx
