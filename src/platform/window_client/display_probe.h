#pragma once

#include <string>

namespace gfx {

// Whether the display that the environment names (DISPLAY, else
// WAYLAND_DISPLAY) still takes connections: its socket accepts one, which
// is closed at once. A display that is gone refuses; one that is there but
// stopped still accepts. Without a display named: false.
bool displayTakesConnections();

// The parts of an X display name ("host:number.screen").
struct XDisplayName {
    std::string host; // empty or "unix": this machine's socket
    int number = -1;  // -1: not an X display name
};
XDisplayName parseXDisplayName(const std::string& name);

} // namespace gfx
