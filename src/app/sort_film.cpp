/*
 * Runs one sort procedure with a film attached. The host and the procedure are given the same two
 * counters, so the film can show the counts as they grow. The film settings go in before the sort
 * and are saved again after it.
 */
#include "app/sort_film.h"

#include "app/sort_film_host.h"
#include "model/film_settings.h"
#include "screen/sort_film.h"
#include "sorts/counters.h"

void playSortFilm(const AlgorithmEntry& entry, const FilmStage& stage) {
    SortFilmHost host(entry.label, entry.lesson, comparisons, operations, *Application::instance(),
                      stage);
    gfx::Film film(host, stage.openDevice);
    film.setMarkCostMicros(stage.markCostMicros);
    film.setSpeed(filmSettings.speedExponent);
    film.setSoundOn(filmSettings.sound);
    film.setOwnView(filmSettings.teaching);
    {
        // The binding lives only in this block, so it is gone before the film's final view is
        // read.
        const SortFilmBinding bound(film, &host.lesson());
        entry.sortProcedure(comparisons, operations);
    }
    const gfx::FilmView view = film.view();
    filmSettings = {view.speed, view.sound, view.ownView};
}
