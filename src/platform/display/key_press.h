#pragma once

#include "platform/window_link/keys.h"

namespace gfx {

// A key typed into a film's window, for the film's controls or for the text
// dialogs that follow a film. The window process sends the same record.
using KeyCode = windowlink::KeyCode;
using KeyPress = windowlink::KeyPress;

} // namespace gfx
