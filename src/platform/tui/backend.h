#pragma once

#include "platform/tui/event.h"
#include "platform/tui/screen_buffer.h"

#include <optional>

// What stands between the views and a real (or scripted) terminal: it shows
// the 80x25 screen buffer and yields input events.
class Backend {
  public:
    virtual ~Backend() = default;
    // Shows the buffer; only what changed since the last flush needs writing.
    virtual void flush(const ScreenBuffer& screen) = 0;
    // Blocks until the next input event and returns it.
    virtual Event waitEvent() = 0;
    // The next input event if one has arrived already; never waits. A
    // backend without input of its own keeps this default.
    virtual std::optional<Event> pollEvent() { return std::nullopt; }
    // Forgets what is on the terminal so the next flush writes every cell
    // (after the graphics screen had the terminal).
    virtual void invalidate() = 0;
    // Makes the mouse pointer visible and reported again (after the graphics
    // screen had the mouse). A backend whose pointer never goes away keeps
    // this default.
    virtual void showMouse() {}
};
