#include "platform/window/picture_window.h"

#include "platform/window/sdl_keys.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <cstring>

namespace windowhelper {

namespace {
using windowlink::pictureHeight;
using windowlink::PictureRect;
using windowlink::pictureWidth;

// The largest integer factor by which the picture fits the usable display area.
int fittingScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    return std::max(1, std::min(usable.w / pictureWidth, usable.h / pictureHeight));
}

SDL_Rect scaled(const PictureRect& rect, int scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}
} // namespace

bool startVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window surface as the X server's shared memory, not a texture
    // that SDL would draw with OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

std::unique_ptr<PictureWindow> PictureWindow::open(const std::string& title) {
    std::unique_ptr<PictureWindow> window(new PictureWindow);
    if (!window->create(title)) {
        return nullptr;
    }
    return window;
}

bool PictureWindow::create(const std::string& title) {
    scale_ = fittingScale();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               pictureWidth * scale_, pictureHeight * scale_, SDL_WINDOW_SHOWN);
    if (window_ == nullptr) {
        return false;
    }
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr || surface_->format->BytesPerPixel < 2) {
        return false;
    }
    setPalette(palette_);
    SDL_RaiseWindow(window_);
    SDL_StartTextInput();
    // The window was exposed when it was mapped, before anything was drawn:
    // the first present draws it all anyway.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return true;
}

PictureWindow::~PictureWindow() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_PumpEvents(); // let the window disappear at once
    }
}

int PictureWindow::displayConnection() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return -1;
    }
    return ConnectionNumber(info.info.x11.display);
}

void PictureWindow::setPalette(const windowlink::PaletteMessage& palette) {
    palette_ = palette;
    if (surface_ == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        const auto& rgb = palette.colours[i];
        colours_[i] = SDL_MapRGB(surface_->format, rgb[0], rgb[1], rgb[2]);
    }
}

void PictureWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void PictureWindow::draw(const std::uint8_t* picture, const PictureRect& rect) {
    const int bytes = surface_->format->BytesPerPixel;
    auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width * scale_ * bytes);
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::uint8_t* source = picture + y * pictureWidth + rect.x;
        std::uint8_t* row = pixels + (y * scale_) * surface_->pitch + rect.x * scale_ * bytes;
        if (bytes == 4) {
            auto* out = reinterpret_cast<std::uint32_t*>(row);
            for (int x = 0; x < rect.width; ++x) {
                out = std::fill_n(out, scale_, colours_[source[x] & 0x0F]);
            }
        } else {
            std::uint8_t* out = row;
            for (int x = 0; x < rect.width; ++x) {
                for (int copy = 0; copy < scale_; ++copy, out += bytes) {
                    std::memcpy(out, &colours_[source[x] & 0x0F], static_cast<std::size_t>(bytes));
                }
            }
        }
        for (int copy = 1; copy < scale_; ++copy) {
            std::memcpy(row + copy * surface_->pitch, row, rowBytes);
        }
    }
}

void PictureWindow::show(const std::uint8_t* picture, const std::vector<PictureRect>& rects) {
    // A surface smaller than the scaled picture (a window manager's doing)
    // is left alone rather than written beyond its end.
    if (surface_ == nullptr || surface_->w < pictureWidth * scale_ ||
        surface_->h < pictureHeight * scale_) {
        return;
    }
    std::vector<SDL_Rect> shown;
    shown.reserve(rects.size());
    for (const PictureRect& rect : rects) {
        draw(picture, rect);
        shown.push_back(scaled(rect, scale_));
    }
    if (!shown.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    }
}

void PictureWindow::showAll(const std::uint8_t* picture) {
    show(picture, {{0, 0, pictureWidth, pictureHeight}});
}

void PictureWindow::pumpEvents(
    const std::uint8_t* picture,
    const std::function<void(const windowlink::FromWindow&)>& onMessage) {
    bool lostPicture = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            surface_ = SDL_GetWindowSurface(window_);
            setPalette(palette_);
            lostPicture = true;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            lostPicture = true;
        }
        if (auto key = keyOf(event)) {
            onMessage(*key);
        }
        if (asksToClose(event)) {
            onMessage(windowlink::CloseRequestMessage{});
        }
    }
    if (lostPicture) {
        showAll(picture);
    }
}

} // namespace windowhelper
