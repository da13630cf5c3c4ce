#pragma once

#include "platform/window_link/messages.h"

#include <optional>

union SDL_Event;

namespace windowhelper {

// The key an SDL event stands for: special keys and Alt+letter from key
// events, printable characters from text input (so that the keyboard layout
// and Shift apply); none for anything else.
std::optional<windowlink::KeyMessage> keyOf(const SDL_Event& event);

// Whether the event asks to close the window (its close button, the end of
// the session).
bool asksToClose(const SDL_Event& event);

} // namespace windowhelper
