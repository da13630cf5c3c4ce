#include "platform/window/picture_window.h"

#include "platform/window/sdl_keys.h"
#include "platform/window/window_icon.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <algorithm>
#include <cstring>

namespace windowhelper {

namespace {
using windowlink::pictureHeight;
using windowlink::PictureRect;
using windowlink::pictureWidth;
using windowlink::SizeMessage;

// The largest integer factor by which the picture fits the usable display area.
int fittingScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    return std::max(1, std::min(usable.w / pictureWidth, usable.h / pictureHeight));
}

SDL_Rect sdlRect(const PictureRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Writes the pixel value in the surface's byte order.
void putValue(std::uint8_t* at, std::uint32_t value, int bytes) {
    std::memcpy(at, &value, static_cast<std::size_t>(bytes));
}

void setIcon(SDL_Window* window) {
    IconPixels pixels = iconPixels();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), iconSize, iconSize, 32,
                                                           iconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

// An X server that resets when its last client has gone (Xvfb with nothing
// else on it) closes a connection that comes meanwhile: the display is
// opened again a few times before it counts as not there.
constexpr int videoAttempts = 4;
constexpr Uint32 videoRetryMs = 50;
} // namespace

bool startVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window surface as the X server's shared memory, not a texture
    // that SDL would draw with OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    for (int attempt = 1; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0; ++attempt) {
        if (attempt == videoAttempts) {
            return false;
        }
        SDL_Delay(videoRetryMs);
    }
    return true;
}

std::unique_ptr<PictureWindow> PictureWindow::open(const std::string& title) {
    std::unique_ptr<PictureWindow> window(new PictureWindow);
    if (!window->create(title)) {
        return nullptr;
    }
    return window;
}

bool PictureWindow::create(const std::string& title) {
    openScale_ = fittingScale();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               pictureWidth * openScale_, pictureHeight * openScale_,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        return false;
    }
    SDL_SetWindowMinimumSize(window_, pictureWidth / 4, pictureHeight / 4);
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr || surface_->format->BytesPerPixel < 2) {
        return false;
    }
    layOut();
    SDL_StartTextInput();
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

SizeMessage PictureWindow::size() const {
    if (surface_ == nullptr) {
        return {};
    }
    return {static_cast<std::uint16_t>(std::clamp(surface_->w, 1, 65535)),
            static_cast<std::uint16_t>(std::clamp(surface_->h, 1, 65535))};
}

// The picture's place in the window's surface as it is now, the rest black.
// The picture's own place is drawn with the picture; only the rest is
// filled (a window surface is mostly the picture, and a fresh one has not
// had its pages touched yet).
bool PictureWindow::layOut() {
    layout_ = layoutPicture(surface_->w, surface_->h, pictureWidth_, pictureHeight_);
    const Uint32 black = SDL_MapRGB(surface_->format, 0, 0, 0);
    const int right = layout_.left + layout_.width;
    const int bottom = layout_.top + layout_.height;
    const SDL_Rect around[] = {{0, 0, surface_->w, layout_.top},
                               {0, bottom, surface_->w, surface_->h - bottom},
                               {0, layout_.top, layout_.left, layout_.height},
                               {right, layout_.top, surface_->w - right, layout_.height}};
    for (const SDL_Rect& rect : around) {
        if (rect.w > 0 && rect.h > 0) {
            SDL_FillRect(surface_, &rect, black);
        }
    }
    setPalette(palette_);
    return layout_.width > 0;
}

void PictureWindow::draw(const std::uint8_t* picture, const PictureRect& rect) {
    if (layout_.scale >= 1) {
        drawScaled(picture, rect);
    } else {
        drawShrunk(picture, rect);
    }
}

// Each pixel of the rectangle as a square of scale × scale.
void PictureWindow::drawScaled(const std::uint8_t* picture, const PictureRect& rect) {
    const int scale = layout_.scale;
    const int bytes = surface_->format->BytesPerPixel;
    auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
    const std::size_t rowBytes = static_cast<std::size_t>(rect.width * scale * bytes);
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::uint8_t* source = picture + y * pictureWidth_ + rect.x;
        std::uint8_t* row = pixels + (layout_.top + y * scale) * surface_->pitch +
                            (layout_.left + rect.x * scale) * bytes;
        if (bytes == 4) {
            auto* out = reinterpret_cast<std::uint32_t*>(row);
            for (int x = 0; x < rect.width; ++x) {
                out = std::fill_n(out, scale, colours_[source[x] & 0x0F]);
            }
        } else {
            std::uint8_t* out = row;
            for (int x = 0; x < rect.width; ++x) {
                for (int copy = 0; copy < scale; ++copy, out += bytes) {
                    putValue(out, colours_[source[x] & 0x0F], bytes);
                }
            }
        }
        for (int copy = 1; copy < scale; ++copy) {
            std::memcpy(row + copy * surface_->pitch, row, rowBytes);
        }
    }
}

// Every window pixel the rectangle touches, as the mean colour of the part
// of the picture it covers, so that no line of the picture is dropped.
void PictureWindow::drawShrunk(const std::uint8_t* picture, const PictureRect& rect) {
    const PictureRect target = layout_.windowRectOf(rect, pictureWidth_, pictureHeight_);
    const int bytes = surface_->format->BytesPerPixel;
    auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
    const auto sourceRange = [](int at, int size, int picture) {
        const int from = at * picture / size;
        return std::pair{from, std::max(from + 1, (at + 1) * picture / size)};
    };
    for (int wy = target.y; wy < target.y + target.height; ++wy) {
        const auto [y0, y1] = sourceRange(wy - layout_.top, layout_.height, pictureHeight_);
        std::uint8_t* out = pixels + wy * surface_->pitch + target.x * bytes;
        for (int wx = target.x; wx < target.x + target.width; ++wx, out += bytes) {
            const auto [x0, x1] = sourceRange(wx - layout_.left, layout_.width, pictureWidth_);
            std::array<int, 3> sum{};
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const auto& rgb = palette_.colours[picture[y * pictureWidth_ + x] & 0x0F];
                    for (int part = 0; part < 3; ++part) {
                        sum[part] += rgb[part];
                    }
                }
            }
            const int count = (y1 - y0) * (x1 - x0);
            putValue(out,
                     SDL_MapRGB(surface_->format, static_cast<Uint8>(sum[0] / count),
                                static_cast<Uint8>(sum[1] / count),
                                static_cast<Uint8>(sum[2] / count)),
                     bytes);
        }
    }
}

PictureWindow::Shown PictureWindow::show(const std::uint8_t* picture, int width, int height,
                                         const std::vector<PictureRect>& rects) {
    if (surface_ == nullptr) {
        return Shown::answered;
    }
    if (width != pictureWidth_ || height != pictureHeight_) {
        pictureWidth_ = width;
        pictureHeight_ = height;
        if (layOut()) {
            showAll(picture);
        }
        return Shown::answered;
    }
    if (layout_.width == 0) {
        return Shown::answered;
    }
    if (!mapped_) {
        showFirst(picture);
        return Shown::answered;
    }
    std::vector<SDL_Rect> shown;
    shown.reserve(rects.size());
    for (const PictureRect& rect : rects) {
        draw(picture, rect);
        shown.push_back(sdlRect(layout_.windowRectOf(rect, pictureWidth_, pictureHeight_)));
    }
    if (shown.empty()) {
        return Shown::answered;
    }
    if (!putOpened_) { // not before the first picture stands: it asks the display
        putOpened_ = true;
        put_ = X11Put::open(window_);
    }
    const X11Put::Outcome put = put_ ? put_->put(*surface_, shown) : X11Put::Outcome::notPut;
    if (put == X11Put::Outcome::notPut) {
        SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    }
    return put == X11Put::Outcome::sent ? Shown::sent : Shown::answered;
}

void PictureWindow::waitForDisplay() {
    if (put_) {
        put_->wait();
    }
}

// The window appears with its first picture: drawn into its surface while
// it is hidden, put as soon as the display has mapped it.
void PictureWindow::showFirst(const std::uint8_t* picture) {
    draw(picture, wholePicture());
    SDL_ShowWindow(window_); // returns once the display has mapped it
    mapped_ = true;
    SDL_UpdateWindowSurface(window_);
    SDL_RaiseWindow(window_);
    dropExposures();  // the mapping's: the picture has gone after it
    setIcon(window_); // not before the picture stands: it takes a millisecond to draw
}

// Takes the exposures of the window out of the events read so far, and
// keeps every other event.
void PictureWindow::dropExposures() {
    SDL_PumpEvents();
    std::vector<SDL_Event> kept;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1) {
        if (event.window.event != SDL_WINDOWEVENT_EXPOSED) {
            kept.push_back(event);
        }
    }
    if (!kept.empty()) {
        SDL_PeepEvents(kept.data(), static_cast<int>(kept.size()), SDL_ADDEVENT, SDL_WINDOWEVENT,
                       SDL_WINDOWEVENT);
    }
}

// The whole window again, the black around the picture too.
void PictureWindow::showAll(const std::uint8_t* picture) {
    if (!mapped_) {
        showFirst(picture);
    } else if (surface_ != nullptr && layout_.width > 0) {
        draw(picture, wholePicture());
        SDL_UpdateWindowSurface(window_);
    }
}

PictureRect PictureWindow::wholePicture() const {
    return {0, 0, static_cast<std::uint16_t>(pictureWidth_),
            static_cast<std::uint16_t>(pictureHeight_)};
}

void PictureWindow::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void PictureWindow::pumpEvents(
    const std::uint8_t* picture,
    const std::function<void(const windowlink::FromWindow&)>& onMessage) {
    bool lostPicture = false;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            surface_ = SDL_GetWindowSurface(window_);
            lostPicture = surface_ != nullptr && layOut();
            onMessage(size());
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
    if (lostPicture && mapped_) {
        showAll(picture);
    }
}

} // namespace windowhelper
