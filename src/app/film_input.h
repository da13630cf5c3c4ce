#pragma once

#include "platform/film/film_controls.h"
#include "platform/tui/application.h"
#include "platform/tui/event.h"

#include <span>
#include <vector>

// Input that arrives while a film plays, typed into the film window or into
// the terminal: the film keys (film_keys.h) are the film's commands, which
// come back in their order; every other event goes to the application's
// queue in its order, for the dialog that follows. With escapeEnds, Esc is
// the command that ends the film (the films of the command line, which no
// dialog follows).
std::vector<gfx::FilmCommand> routeFilmInput(Application& app, std::span<const Event> events,
                                             bool escapeEnds = false);
