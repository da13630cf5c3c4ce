#pragma once

#include "platform/display/device.h"
#include "platform/film/film_host.h"
#include "platform/film/film_sound.h"
#include "platform/film/pacer.h"
#include "platform/picture/canvas.h"
#include "platform/picture/frame_buffer.h"

#include <memory>

namespace gfx {

// What one film is made of and its player works on: the picture with its
// drawing state, the time line, the device while in graphics mode, the
// sound, and the host it asks.
struct FilmParts {
    explicit FilmParts(FilmHost& filmHost) : host(filmHost) {}

    FilmHost& host;
    FrameBuffer picture;
    Canvas canvas{picture};
    Pacer pacer;
    std::unique_ptr<Device> device; // set while in graphics mode
    FilmSound sound;
    int markCostMicros = defaultMarkCostMicros;
};

} // namespace gfx
