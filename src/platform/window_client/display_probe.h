#pragma once

#include <string>

namespace gfx {

// Whether the display that the environment names (DISPLAY, else
// WAYLAND_DISPLAY) is still there: its socket accepts a connection, and the
// display answers a client's first words or says nothing for answerWaitMillis
// (one that is there but stopped). A display that is gone refuses; one that
// is going away may still accept, but closes the connection unanswered, and
// refuses the next (an X server resetting answers it). Without a display
// named: false.
bool displayThere(int answerWaitMillis = 1000);

// The parts of an X display name ("host:number.screen").
struct XDisplayName {
    std::string host; // empty or "unix": this machine's socket
    int number = -1;  // -1: not an X display name
};
XDisplayName parseXDisplayName(const std::string& name);

} // namespace gfx
