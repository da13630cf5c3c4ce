#pragma once

#include "platform/gfx/key_press.h"
#include "platform/tui/event.h"

// A key typed into the film window as the text platform's key event, so that
// keys typed during a run reach the dialog that follows, as in the terminal.
Event toKeyEvent(const gfx::KeyPress& key);
