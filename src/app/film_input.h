#pragma once

#include "platform/film/film_controls.h"
#include "platform/tui/application.h"
#include "platform/tui/event.h"

#include <span>
#include <vector>

// Input that arrives while a film plays, typed into the film window or into
// the terminal: the film keys (film_keys.h) are the film's commands, which
// come back in their order; every other event goes to the application's
// queue in its order, for the dialog that follows.
std::vector<gfx::FilmCommand> routeFilmInput(Application& app, std::span<const Event> events);
