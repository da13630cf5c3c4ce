#pragma once

#include "platform/curses_backend/terminal_layout.h"
#include "platform/tui/event.h"

#include <cstdint>
#include <vector>

// The mouse events of one curses mouse report (its button state bits and
// the terminal cell) at screen positions: presses give mouseDown, releases
// mouseUp, a click that curses put together gives both. Reports outside the
// screen, of the wheel or of motion alone give none.
std::vector<Event> decodeMouse(std::uint64_t buttonState, Point terminalCell,
                               const TerminalLayout& layout);
