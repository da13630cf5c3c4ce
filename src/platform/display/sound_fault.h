#pragma once

namespace gfx {

// Why a film that should sound is silent.
enum class SoundFault {
    none,
    noAudioDevice, // no audio device, or a busy one
    noProgram,     // the window process's program is not there
    noSdl,         // its program cannot start: SDL2 is missing
    broken,        // it could not be started, or it failed
};

} // namespace gfx
