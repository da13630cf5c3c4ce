/*
 * Sends changed rectangles of an SDL surface to its X11 window as Xlib image requests. open()
 * borrows SDL's display connection and window and adds a graphics context of its own. put() turns
 * down what it cannot send before any request goes out, wraps the surface's pixels in a temporary
 * XImage without copying them, and ends with a flush or a full wait. Both kinds of wait set the
 * same time stamp, so a call of wait() from outside also puts off the next wait inside put().
 */
#include "platform/window/x11_put.h"

#include "platform/window/monotonic_micros.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>

namespace windowhelper {

struct X11Put::Connection {
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
};

std::unique_ptr<X11Put> X11Put::open(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own before it fills the struct, and fails without it.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->display = info.info.x11.display;
    connection->window = info.info.x11.window;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection->display, connection->window, &attributes) == 0) {
        return nullptr;
    }
    connection->visual = attributes.visual;
    connection->depth = attributes.depth;
    connection->gc = XCreateGC(connection->display, connection->window, 0, nullptr);
    if (connection->gc == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<X11Put>(new X11Put(std::move(connection)));
}

X11Put::X11Put(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11Put::~X11Put() {
    // Only the context is ours. The display is SDL's, so this object has to go before SDL closes
    // the connection.
    XFreeGC(connection_->display, connection_->gc);
}

X11Put::Outcome X11Put::put(const SDL_Surface& surface, const std::vector<SDL_Rect>& rects) {
    // Only the 32-bit pixels of a true-colour window of depth 24 or 32: the
    // server's own pixel layout for them, which SDL gives its surface.
    if (surface.format->BitsPerPixel != 32 ||
        (connection_->depth != 24 && connection_->depth != 32)) {
        return Outcome::notPut;
    }
    long bytes = 0;
    for (const SDL_Rect& rect : rects) {
        // Overlapping rectangles count twice, as they are sent twice. One of 256x256 makes 262144
        // bytes, just streamBytes, and still goes; 256x257 does not.
        bytes += long{rect.w} * rect.h * 4;
    }
    if (bytes > streamBytes) {
        return Outcome::notPut;
    }
    // The image spans the whole surface, so a rectangle's x and y serve both as its place in the
    // image and in the window.
    XImage* image = XCreateImage(
        connection_->display, connection_->visual, static_cast<unsigned>(connection_->depth),
        ZPixmap, 0, static_cast<char*>(surface.pixels), static_cast<unsigned>(surface.w),
        static_cast<unsigned>(surface.h), 32, surface.pitch);
    if (image == nullptr) {
        return Outcome::notPut;
    }
    if (image->bits_per_pixel != 32) { // the display packs this depth otherwise
        image->data = nullptr;
        XDestroyImage(image);
        return Outcome::notPut;
    }
    // The pixels are in this machine's order; Xlib turns them for a server
    // of the other.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    for (const SDL_Rect& rect : rects) {
        XPutImage(connection_->display, connection_->window, connection_->gc, image, rect.x, rect.y,
                  rect.x, rect.y, static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h));
    }
    image->data = nullptr; // the surface's, not the image's to free
    XDestroyImage(image);
    // With the last wait at 1000000, a put at 1249999 only flushes and one at 1250000 waits.
    if (monotonicMicros() - lastWaitMicros_ < waitEveryMicros) {
        XFlush(connection_->display);
        return Outcome::sent;
    }
    wait();
    return Outcome::waited;
}

void X11Put::wait() {
    // False keeps the events that arrive meanwhile in Xlib's queue.
    XSync(connection_->display, False);
    lastWaitMicros_ = monotonicMicros();
}

} // namespace windowhelper
