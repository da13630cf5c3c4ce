#pragma once

#include "platform/display/sound_fault.h"

#include <array>
#include <cstdint>

namespace gfx {

// The program's live counts during a film, as its status source reads them
// at the end of every step.
using FilmCounts = std::array<std::int32_t, 2>;

// What a film keeps of each of its steps besides its pictures: the counts
// and the host's mark at its end.
struct StepRecord {
    FilmCounts counts{};
    std::uint64_t mark = 0;
    friend bool operator==(const StepRecord&, const StepRecord&) = default;
};

// Something the film controls tell the user once.
enum class FilmNotice {
    none,
    oldestStep, // a step back was asked for beyond the oldest step kept
};

// What the film shows and how it plays: the step on the screen (steps are
// counted from the film's start, one a wait or marked step), the counts and
// the host's mark at its end, the speed exponent (speed 2^speed), whether
// the film is held.
struct FilmView {
    std::int64_t step = 0;
    FilmCounts counts{};
    int speed = 0;
    bool paused = false;
    FilmNotice notice = FilmNotice::none;
    bool sound = false; // marks sound (see film_sound.h)
    SoundFault soundFault = SoundFault::none;
    bool ownView = false;        // the host's own view in place of the film's picture
    std::uint64_t mark = 0;      // where the host's record stood at the end of the step shown
    std::uint64_t hostState = 0; // the host's own choices for its view (FilmHost::viewState)
    friend bool operator==(const FilmView&, const FilmView&) = default;
};

} // namespace gfx
