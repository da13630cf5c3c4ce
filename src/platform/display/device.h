#pragma once

#include "platform/display/cell_grid.h"
#include "platform/display/film_status.h"
#include "platform/display/key_press.h"
#include "platform/display/sound_fault.h"
#include "platform/picture/frame_buffer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

// A short tone: its pitch and its length.
struct ToneRequest {
    int hz = 440;
    int durationMicros = 0;
    friend bool operator==(const ToneRequest&, const ToneRequest&) = default;
};

// What a device has read since it was last asked: keys typed into its
// window, a request to close the window, and whether the host's input
// descriptor it watched while sleeping has input.
struct DeviceInput {
    std::vector<KeyPress> keys;
    bool closeRequested = false;
    bool hostInput = false;
    bool any() const { return !keys.empty() || closeRequested || hostInput; }
    void add(DeviceInput more);
};

// What a device can show in place of a film's own picture: a view drawn for
// it, as pixels of a picture of that size or as the cells of a terminal of
// that size.
struct ViewSurface {
    enum class Kind { pixels, cells };
    Kind kind = Kind::pixels;
    int width = 0; // pixels or cells
    int height = 0;
    friend bool operator==(const ViewSurface&, const ViewSurface&) = default;
};

// Shows a film's picture somewhere: a window, a terminal, or nowhere. One
// device is open from entering graphics mode to leaving it. It never calls
// the film: what it reads it returns from its sleeps.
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
    // Sleeps until the monotonic deadline of the current clock (neverMicros:
    // until it reads something or the host's descriptor has input). Before a wait
    // the program asked for (presentFirst) the picture is shown if a frame is
    // due; while sleeping it is shown once a frame has passed. It returns
    // early with what it read as soon as it reads anything, or as soon as
    // hostInputFd (if not -1) has input.
    virtual DeviceInput sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                                   int hostInputFd) = 0;
    // What it has read and not returned yet, without sleeping (before closing).
    virtual DeviceInput takeInput() { return {}; }
    // Shows the film's status beside the picture, if the device has room for it.
    virtual void showStatus(const FilmStatus& /*status*/) {}
    // Shows a one-line note beside the picture, say why the film is not in
    // its window; empty: none.
    virtual void showNote(const std::string& /*note*/) {}
    // Plays a tone, if the device can, without waiting for anything; a tone
    // that cannot go at once is dropped.
    virtual void tone(const ToneRequest& /*tone*/) {}
    // Switches its window to the full screen and back, if it has one.
    virtual void toggleFullScreen() {}
    // Why its tones are not heard, once it knows.
    virtual SoundFault soundFault() const { return SoundFault::none; }

    // What it can show in place of the film's picture now (its size may
    // change, say when a window is resized); none: no view, as headless.
    virtual std::optional<ViewSurface> viewSurface() { return std::nullopt; }
    // Shows the view (of the surface's kind and size), which outlives the
    // device, in place of the film's picture from now on; called again
    // whenever it changed. Devices of the other kind ignore it.
    virtual void showView(const FrameBuffer& /*view*/) {}
    virtual void showView(const CellGrid& /*view*/) {}
    // Shows the film's own picture again.
    virtual void showFilm() {}
};

} // namespace gfx
