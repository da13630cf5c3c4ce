/*
 * Plays one race from its first tick to its end key and collects the final counts. The film is
 * delayed once per tick while the timeline advances, then held on the last tick until the host
 * reports the end. Speed and pace come from filmSettings and are written back afterwards.
 */
#include "app/race_run.h"

#include "app/race_host.h"
#include "model/film_settings.h"
#include "race/race.h"

std::vector<RaceResult> playRace(std::span<const AlgorithmEntry* const> entries,
                                 const FilmStage& stage) {
    Race race(entries, filmSettings.racePace, stage.markCostMicros);
    RaceHost host(race, *Application::instance(), stage);
    gfx::Film film(host, stage.openDevice);
    film.setSpeed(filmSettings.speedExponent);
    film.setOwnView(true);
    film.enterGraphicsMode();
    film.delay(raceTickMs); // tick 0: the data as they were
    while (race.timeline().advance()) {
        film.delay(raceTickMs);
    }
    // No tick advances any more; the delays only keep the film going until the end key has been
    // taken.
    while (!host.ended()) {
        film.delay(raceTickMs);
    }
    filmSettings.speedExponent = film.view().speed;
    filmSettings.racePace = race.timeline().pace();
    film.leaveGraphicsMode();
    std::vector<RaceResult> results;
    for (std::size_t i = 0; i < race.paneCount(); ++i) {
        // The last recorded step holds the final counts; back() needs every pane to have at least
        // one step.
        const RaceStep& last = race.pane(i).steps().back();
        results.push_back({last.comparisons, last.operations});
    }
    return results;
}
