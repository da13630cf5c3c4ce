#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

// The program's live counts during a film, as its status source reads them
// at the end of every step.
using FilmCounts = std::array<std::int32_t, 2>;

// Something the film controls tell the user once.
enum class FilmNotice {
    none,
    oldestStep, // a step back was asked for beyond the oldest step kept
};

// Why a film that should sound is silent.
enum class SoundFault {
    none,
    noAudioDevice, // no audio device, or a busy one
    noProgram,     // the window process's program is not there
    noSdl,         // its program cannot start: SDL2 is missing
    broken,        // it could not be started, or it failed
};

// What the film shows and how it plays: the step on the screen (steps are
// counted from the film's start, one a wait or marked step), the counts at
// its end, the speed exponent (speed 2^speed), whether the film is held.
struct FilmView {
    std::int64_t step = 0;
    FilmCounts counts{};
    int speed = 0;
    bool paused = false;
    FilmNotice notice = FilmNotice::none;
    bool keysUsed = false; // a film key was pressed since the program started
    bool sound = false;    // marks sound (see film_sound.h)
    SoundFault soundFault = SoundFault::none;
    friend bool operator==(const FilmView&, const FilmView&) = default;
};

// The status text of a film, put together by the program from a view: the
// film's name, the items of its status and a short key help. A device shows
// it beside the picture, never in it.
struct FilmStatus {
    std::string name;
    std::vector<std::string> items;
    std::string help;
    // Whether a device that must take room from the picture for the status
    // shows it; a window's title shows it anyway.
    bool wanted = false;
    friend bool operator==(const FilmStatus&, const FilmStatus&) = default;
};

// The status in one line: the name and the items joined by " – ", the help
// in brackets after them.
std::string statusLine(const FilmStatus& status);

} // namespace gfx
