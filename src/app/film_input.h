#pragma once

#include "platform/tui/application.h"
#include "platform/tui/event.h"

#include <functional>
#include <vector>

// Input that arrives while a film plays, typed into the film window or into
// the terminal: the film keys command the film; every other event goes to
// the application's queue in its order, for the dialog that follows.
void routeFilmInput(Application& app, const Event& event);

// Reads the terminal's input without waiting.
using TerminalPoll = std::function<std::vector<Event>()>;

// Routes the film window's keys and the terminal's input, read whenever a
// film looks for input, to the film and to the application.
void installFilmInput(Application& app, TerminalPoll pollTerminal);
// Takes both routes away again.
void removeFilmInput();
