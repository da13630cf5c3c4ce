/*
 * Builds the status of a race from the race itself and the film's current view. The number beside
 * each item and key ranks how soon it gives way when room is short: 3 goes first, 0 marks the most
 * important.
 */
#include "app/race_status_text.h"

#include "app/film_status_text.h"

namespace {
const char* const oldestTickNotice = "Kein älterer Takt gespeichert";
} // namespace

gfx::FilmStatus raceStatusText(const Race& race, const gfx::FilmView& view) {
    gfx::FilmStatus status{"Wettrennen", {}, {}};
    status.items.push_back({"Takt " + std::to_string(view.mark), 3});
    status.items.push_back(
        {race.timeline().pace() == RacePace::counts ? "nach Zählern" : "nach Filmen", 2});
    // Speed 0 is the normal tempo and gets no item.
    if (view.speed != 0) {
        status.items.push_back({speedText(view.speed), 2});
    }
    // Decided by the tick on view, not by how far the race has run, so stepping back from the last
    // tick takes "Ziel" away again.
    if (race.isFinalTick(static_cast<std::size_t>(view.mark))) {
        status.items.push_back({"Ziel", 0});
    }
    if (view.paused) {
        status.items.push_back({"Pause", 0});
    }
    if (view.notice == gfx::FilmNotice::oldestStep) {
        status.items.push_back({oldestTickNotice, 0});
    }
    status.keys = {
        {"P Pause", 0}, {"←/→ Takt", 1}, {"+/− Tempo", 2}, {"Z Zähler/Film", 2}, {"L Programm", 3}};
    return status;
}
