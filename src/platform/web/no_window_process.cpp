// The page has no window process: what the graphics platform's window
// client calls of it, answered as on a machine without a display. The
// window client is linked into the page only until it is a library of its
// own; its picture is never shared, so the process is never started.
#include "platform/gfx/window_process.h"

#include <cerrno>

namespace {
const gfx::WindowStarter noWindow = [](int) { return gfx::WindowStart{}; };
} // namespace

namespace gfx {
const WindowStarter& windowStarter() {
    return noWindow;
}
} // namespace gfx

extern "C" int memfd_create(const char*, unsigned) {
    errno = ENOSYS;
    return -1;
}
