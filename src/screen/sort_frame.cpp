/*
 * Brackets the work of a sort: the counters are cleared even without graphics, and only then does
 * graphicsOn decide whether anything is shown. With graphics on, a film must be bound from the
 * opening call to the closing one, since sortFilm() aborts without it.
 */
#include "screen/film_report.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"

namespace {
constexpr int titleCharSize = 6;
constexpr unsigned finalPauseMs = 1000;
} // namespace

void beginSortFrame(std::int32_t& comparisons, std::int32_t& operations, const char* title) {
    comparisons = 0;
    operations = 0;
    if (!graphicsOn) {
        return;
    }
    openSortScreen();
    plotAllElements();
    gfx::Film& film = sortFilm();
    film.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, titleCharSize);
    reportFilmEvent(FilmEvent::title, 0, 0, title);
    film.outTextAt(200, 1, title);
}

void endSortFrame() {
    if (!graphicsOn) {
        return;
    }
    filmDelay(finalPauseMs);
    reportFilmEvent(FilmEvent::close);
    sortFilm().leaveGraphicsMode();
}
