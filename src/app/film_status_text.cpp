#include "app/film_status_text.h"

namespace {
const char* const oldestStepNotice = "Kein älterer Schritt gespeichert";
const char* const soundOnItem = "Ton an";

// How much an item matters where the line has no room for all: those of the
// highest rank are left out first.
enum Rank { always = 0, counts = 1, setting = 2, position = 3 };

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

std::vector<gfx::StatusItem> itemsOf(const gfx::FilmView& view) {
    std::vector<gfx::StatusItem> items{{"Vergleiche " + std::to_string(view.counts[0]), counts},
                                       {"Operationen " + std::to_string(view.counts[1]), counts},
                                       {"Schritt " + std::to_string(view.step), position}};
    if (view.speed != 0) {
        items.push_back({speedText(view.speed), setting});
    }
    if (view.paused) {
        items.push_back({"Pause", always});
    }
    if (view.notice == gfx::FilmNotice::oldestStep) {
        items.push_back({oldestStepNotice, always});
    }
    if (view.sound) {
        items.push_back({soundItem(view.soundFault), setting});
    }
    return items;
}

// The film keys, those used most ranked first.
std::vector<gfx::StatusItem> keysOf(bool hasLesson) {
    std::vector<gfx::StatusItem> keys{
        {"P Pause", 0}, {"←/→ Schritt", 1}, {"+/− Tempo", 2}, {"T Ton", 2}};
    if (hasLesson) {
        keys.push_back({"L Lehransicht", 3});
    }
    return keys;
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

gfx::FilmStatus filmStatusText(const char* name, const gfx::FilmView& view, bool hasLesson) {
    return {name, itemsOf(view), keysOf(hasLesson)};
}
