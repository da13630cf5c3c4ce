#pragma once

#include "platform/film/film.h"
#include "platform/film/pacer.h"
#include "platform/tui/event.h"

#include <functional>
#include <vector>

// Reads the terminal's input without waiting.
using TerminalPoll = std::function<std::vector<Event>()>;

// Where the films of a program run play: the device that shows them (none:
// headless), what one mark costs to draw, the terminal whose keys are read
// while they play (none without a terminal), whether Esc ends a film (the
// films of the command line; in the dialog it waits for the dialogs), what
// ends the devices the films of a run shared (the window) when its films are
// over, and what readies them for the next run once its results are left
// (none: nothing).
struct FilmStage {
    gfx::DeviceOpener openDevice{};
    int markCostMicros = gfx::defaultMarkCostMicros;
    int terminalFd = -1;
    TerminalPoll pollTerminal{};
    bool escapeEnds = false;
    std::function<void()> endRun{};
    std::function<void()> prepareRun{};
};
