#include "app/film_status_text.h"

namespace {
const char* const keyHelp = "P Pause · ←/→ Schritt · +/− Tempo";
const char* const soundKeyHelp = " · T Ton";
const char* const oldestStepNotice = "Kein älterer Schritt gespeichert";
const char* const soundOnItem = "Ton an";

// What the status says of the sound while it is on.
std::string soundItem(gfx::SoundFault fault) {
    switch (fault) {
    case gfx::SoundFault::none:
        return soundOnItem;
    case gfx::SoundFault::noAudioDevice:
        return "Kein Ton: kein Audiogerät";
    case gfx::SoundFault::noProgram:
        return "Kein Ton: tavi-window fehlt";
    case gfx::SoundFault::noSdl:
        return "Kein Ton: SDL2 fehlt";
    case gfx::SoundFault::broken:
        return "Kein Ton: tavi-window versagt";
    }
    return soundOnItem;
}
} // namespace

std::string speedText(int exponent) {
    if (exponent >= 0) {
        return "×" + std::to_string(1 << exponent);
    }
    switch (exponent) {
    case -1:
        return "×½";
    case -2:
        return "×¼";
    default:
        return "×1/" + std::to_string(1 << -exponent);
    }
}

gfx::FilmStatus filmStatusText(const char* name, const gfx::FilmView& view) {
    gfx::FilmStatus status;
    status.name = name;
    status.items = {"Vergleiche " + std::to_string(view.counts[0]),
                    "Operationen " + std::to_string(view.counts[1]),
                    "Schritt " + std::to_string(view.step)};
    if (view.speed != 0) {
        status.items.push_back(speedText(view.speed));
    }
    if (view.paused) {
        status.items.emplace_back("Pause");
    }
    if (view.notice == gfx::FilmNotice::oldestStep) {
        status.items.emplace_back(oldestStepNotice);
    }
    status.help = keyHelp;
    if (view.sound) {
        status.items.push_back(soundItem(view.soundFault));
        status.help += soundKeyHelp;
    }
    status.wanted = view.keysUsed || view.sound;
    return status;
}
