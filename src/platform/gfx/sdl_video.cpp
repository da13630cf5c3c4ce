/*
 * Sets SDL's hints and starts its video subsystem once; the hints come first because the driver is
 * picked during the start.
 */
#include "platform/gfx/sdl_video.h"

#include "platform/gfx/stderr_silencer.h"

#include <SDL.h>

namespace gfx {

namespace {
bool startVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Lives until the start has returned, then standard error comes back.
    StderrSilencer silence;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}
} // namespace

bool sdlVideoReady() {
    static const bool ready = startVideo();
    return ready;
}

} // namespace gfx
