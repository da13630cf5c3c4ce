#pragma once

#include "platform/window/picture_layout.h"
#include "platform/window/x11_put.h"
#include "platform/window_link/messages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Surface;

namespace windowhelper {

// The graphics window: the picture (a film's 640x480, or a view of another
// size) laid out in it (picture_layout.h: integer scaling, or shrunk in a
// window too small, centred on black), drawn
// straight into SDL's window surface (shared memory with the X server; no
// renderer and no OpenGL; small updates on X11 as image requests,
// x11_put.h). It opens at the largest integer scale that fits
// the display, hidden, and is shown (and raised once) with its first
// picture already in it. Its user may resize it, and the program may switch
// it to the full screen. Only the rectangles that changed are converted and
// put. It carries the program's icon (from its first picture on) and the
// class name "tavi".
class PictureWindow {
  public:
    // Opens the window, hidden, on the display SDL's video has started on;
    // nullptr when the display refuses it.
    static std::unique_ptr<PictureWindow> open(const std::string& title);
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    // The scale it opened at.
    int scale() const { return openScale_; }
    // The size of its inside now, in pixels.
    windowlink::SizeMessage size() const;
    // The connection to the display, to wait on for its events; -1 where
    // SDL does not tell it (only X11 does here).
    int displayConnection() const;
    void setPalette(const windowlink::PaletteMessage& palette);
    void setTitle(const std::string& title);
    // How a show went to the display.
    enum class Shown {
        sent,     // in the connection's stream, the display not waited for
        answered, // the display has taken it (or there was nothing to put);
                  // its events may have been read meanwhile
    };
    // Draws those rectangles of the picture of that size and puts them on
    // the display (all of it when its size changed); the first time it shows
    // the window, with the whole picture in it.
    Shown show(const std::uint8_t* picture, int width, int height,
               const std::vector<windowlink::PictureRect>& rects);
    // Waits until the display has taken what was sent (its events may be
    // read meanwhile).
    void waitForDisplay();
    void toggleFullScreen();
    // Handles the window's events: typed keys, requests to close and a new
    // size go to onMessage, and a picture the display has lost (exposed,
    // resized) is drawn again.
    void pumpEvents(const std::uint8_t* picture,
                    const std::function<void(const windowlink::FromWindow&)>& onMessage);

  private:
    PictureWindow() = default;
    bool create(const std::string& title);
    void showFirst(const std::uint8_t* picture);
    void dropExposures();
    void showAll(const std::uint8_t* picture);
    bool layOut();
    windowlink::PictureRect wholePicture() const;
    void draw(const std::uint8_t* picture, const windowlink::PictureRect& rect);
    void drawScaled(const std::uint8_t* picture, const windowlink::PictureRect& rect);
    void drawShrunk(const std::uint8_t* picture, const windowlink::PictureRect& rect);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // the window's own
    std::unique_ptr<X11Put> put_;    // small updates, on X11
    bool putOpened_ = false;
    PictureLayout layout_;
    int pictureWidth_ = windowlink::pictureWidth; // of the picture shown
    int pictureHeight_ = windowlink::pictureHeight;
    int openScale_ = 1;
    bool mapped_ = false;
    std::array<std::uint32_t, windowlink::paletteColours> colours_{};
    windowlink::PaletteMessage palette_;
};

// Starts SDL's video on a real display (X11 or Wayland, no offscreen
// fallback, no signal handlers, no OpenGL for the window surface).
bool startVideo();

} // namespace windowhelper
