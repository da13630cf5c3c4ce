#pragma once

#include <cstdint>

// Controls of a film while it plays: pause, single steps forward and back,
// speed and sound, and its end. They act in the waits of the film and at the ends of its
// steps; whatever draws the film never sees them.
//
// A step is the stretch of the film up to the next wait it requests (0 ms
// included) or up to a marked step, if anything was drawn in it: a wait right
// after a wait belongs to the step before. While the film is paused it stands
// at the end of a step; a step back shows the picture as it was at the end of
// the step before, pixel for pixel, from a history of the steps' changes.
namespace gfx {

enum class FilmCommand {
    pauseResume,      // held: go on from the live step; running: hold at the next step's end
    stepForward,      // held: the next step (replayed or played); running: hold
    stepBack,         // hold and show the step before, if it is still kept
    faster,           // speed times 2, up to 16
    slower,           // speed times 1/2, down to 1/256
    toggleSound,      // the marks' tones on or off
    toggleView,       // the host's own view of the film (the teaching view) on or off
    toggleFullScreen, // the device's window to the full screen and back
    end, // the film ends at once: its device closes, the rest plays unseen, without waits
};

// While a film is held whose host has no input descriptor, it sleeps in
// slices this long between asking the host for input; with one, it sleeps
// until input or its device's events come.
inline constexpr std::int64_t heldSliceMicros = 16000;

} // namespace gfx
