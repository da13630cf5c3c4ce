#pragma once

#include <cstdint>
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
// than the round trip. A put at least every waitEveryMicros still waits for
// the server to have taken it, and wait() is the round trip for a put that
// did not: a display that stops answering then holds the window process
// there, as SDL's own put does.
class X11Put {
  public:
    // Updates of up to this many bytes of pixels go through the stream.
    static constexpr long streamBytes = 256 * 1024;
    static constexpr std::int64_t waitEveryMicros = 250000;

    enum class Outcome {
        notPut, // too large, or not the window's pixels: nothing sent
        sent,   // in the stream, not waited for
        waited, // and the server has taken it (events may have been read meanwhile)
    };

    // nullptr where the window is not on X11.
    static std::unique_ptr<X11Put> open(SDL_Window* window);
    ~X11Put();
    X11Put(const X11Put&) = delete;
    X11Put& operator=(const X11Put&) = delete;

    // Puts those rectangles of the window's surface and sends them on;
    // nothing when they are larger than streamBytes or the surface's pixels
    // are not the window's own format.
    Outcome put(const SDL_Surface& surface, const std::vector<SDL_Rect>& rects);
    // Waits until the server has taken everything sent.
    void wait();

  private:
    struct Connection;
    explicit X11Put(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
    std::int64_t lastWaitMicros_ = 0;
};

} // namespace windowhelper
