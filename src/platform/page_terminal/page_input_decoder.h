#pragma once

#include "platform/tui/event.h"

#include <string_view>
#include <vector>

// Turns what the page's terminal emulator reports for one input (a key, a
// paste, a mouse press or release in the SGR form "Esc [ < b ; x ; y M/m")
// into events. An emulator reports each key in one piece, so an Esc at the
// end of a piece is the Esc key and an Esc before a character is that
// character with Alt. Sequences without a meaning for the dialogs (mouse
// motion, the wheel, unknown keys) give no event; nothing of them is taken
// for a typed character.
std::vector<Event> decodePageInput(std::string_view input);
