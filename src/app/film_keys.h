#pragma once

#include "app/film_stage.h"
#include "platform/display/key_press.h"
#include "platform/film/film_controls.h"
#include "platform/tui/event.h"

#include <optional>
#include <span>
#include <vector>

// A key typed into the film window as the text platform's key event, so that
// keys typed during a run reach the dialog that follows, as in the terminal.
Event toKeyEvent(const gfx::KeyPress& key);

// What was typed during a film: the keys its device read, then the
// terminal's input (if there is a terminal), as events in that order.
std::vector<Event> filmKeyEvents(std::span<const gfx::KeyPress> deviceKeys,
                                 const TerminalPoll& pollTerminal);

// The film command of a key typed while a film plays: P pauses and resumes,
// Right and Left step, + and - change the speed, T switches the sound on and
// off. Keys the dialogs ignore; all
// others are none.
std::optional<gfx::FilmCommand> filmCommandOf(const Event& event);
