#pragma once

#include "platform/gfx/film_status.h"
#include "platform/gfx/frame_buffer.h"

#include <cstdint>

namespace gfx {

// A short tone: its pitch and its length.
struct ToneRequest {
    int hz = 440;
    int durationMicros = 0;
    friend bool operator==(const ToneRequest&, const ToneRequest&) = default;
};

// Shows the frame buffer of graphics mode somewhere: a window, a terminal, or
// nowhere. One device is open from entering graphics mode to leaving it.
class Device {
  public:
    virtual ~Device() = default;

    // What the device is, for messages and tests ("window", "headless", ...).
    virtual const char* name() const = 0;

    // Starts showing the buffer, which outlives the device; false when this
    // device cannot be used (then it is dropped and the next one is tried).
    virtual bool open(const FrameBuffer& buffer) = 0;
    virtual void close() = 0;
    // Called after every drawing call: the buffer has changed.
    virtual void drawn() = 0;
    // Sleeps until the monotonic deadline of the current clock. Before a wait
    // the program asked for (presentFirst) the picture is shown if a frame is
    // due; while sleeping it is shown once a frame has passed. A device that
    // reads input while it sleeps may return early when the film wants
    // control (see film_controls.h).
    virtual void sleepUntil(std::int64_t deadlineMicros, bool presentFirst) = 0;
    // Shows the film's status beside the picture, if the device has room for it.
    virtual void showStatus(const FilmStatus& /*status*/) {}
    // Plays a tone, if the device can, without waiting for anything; a tone
    // that cannot go at once is dropped.
    virtual void tone(const ToneRequest& /*tone*/) {}
};

} // namespace gfx
