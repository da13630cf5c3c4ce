#pragma once

#include <memory>
#include <vector>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace windowhelper {

// Puts rectangles of an X11 window's SDL surface on the window as image
// requests in the connection's stream: the pixels travel with the request,
// so nothing waits for the X server to have read them. SDL's own update of
// the surface (shared memory) ends each put with a round trip to the server,
// a wake of both processes at every frame. Large updates still go through
// the shared memory, where copying them through the socket would cost more
// than the round trip.
class X11Put {
  public:
    // Updates of up to this many bytes of pixels go through the stream.
    static constexpr long streamBytes = 256 * 1024;

    // nullptr where the window is not on X11.
    static std::unique_ptr<X11Put> open(SDL_Window* window);
    ~X11Put();
    X11Put(const X11Put&) = delete;
    X11Put& operator=(const X11Put&) = delete;

    // Puts those rectangles of the window's surface and sends them on; false
    // (nothing put) when they are larger than streamBytes or the surface's
    // pixels are not the window's own format.
    bool put(const SDL_Surface& surface, const std::vector<SDL_Rect>& rects);

  private:
    struct Connection;
    explicit X11Put(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

} // namespace windowhelper
