#pragma once

#include "platform/gfx/film_status.h"

#include <cstdint>
#include <functional>

// Controls of a film while it plays: pause, single steps forward and back,
// speed, and a live status beside the picture. They act in the waits of the
// film and at the ends of its steps; whatever draws the film never sees them.
//
// A step is the stretch of the film up to the next wait it requests (0 ms
// included) or up to a marked step, if anything was drawn in it: a wait right
// after a wait belongs to the step before. While the film is paused it stands
// at the end of a step; a step back shows the picture as it was at the end of
// the step before, pixel for pixel, from a history of the steps' changes.
namespace gfx {

enum class FilmCommand {
    pauseResume, // held: go on from the live step; running: hold at the next step's end
    stepForward, // held: the next step (replayed or played); running: hold
    stepBack,    // hold and show the step before, if it is still kept
    faster,      // speed times 2, up to 16
    slower,      // speed times 1/2, down to 1/16
    toggleSound, // the marks' tones on or off (film_sound.h)
};

// Acts on a command at once or at the film's next step end; outside graphics
// mode it does nothing. The program's routes of film keys call it.
void commandFilm(FilmCommand command);

// The speed, and whether a film key was pressed, carry over from one film to
// the next for the whole program; this puts both back as at its start.
void resetFilmControls();

// What the film shows now and how it plays (see FilmView).
FilmView currentFilmView();

// Ends a step without any wait, at no cost: a held film stops here as at a
// wait. For the parts of a film that request no waits between their steps.
void markStep();

// What the program shows of a film: its counts, read at the end of every
// step, and the status text of a view.
struct FilmStatusSource {
    std::function<FilmCounts()> counts;
    std::function<FilmStatus(const FilmView&)> status;
};
// Installs the source (empty functions: counts of 0, no status) and returns
// the one installed before.
FilmStatusSource setFilmStatusSource(FilmStatusSource source);

// Installs what reads the program's input while a film plays, say the
// terminal's keys (an empty function: none). It may call commandFilm.
void setFilmInputPoll(std::function<void()> poll);

// While a film is held, devices sleep in slices this long between looking
// for input and events, instead of their usual shorter ones.
inline constexpr std::int64_t heldSliceMicros = 16000;
bool filmHeld();

// For devices while they sleep: reads the program's input now.
void pollFilmInput();
// For devices while they sleep: whether the film wants its wait back early
// (a command or a change of the status is waiting to be acted on).
bool filmWantsControl();
// For devices: the display has gone or its window was asked to close; a held
// film goes on.
void filmDisplayGone();

} // namespace gfx
