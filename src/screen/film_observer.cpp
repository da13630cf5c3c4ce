/*
 * Holds one observer for the whole program and hands it each reported event within the reporting
 * call.
 */
#include "screen/film_observer.h"

#include "screen/film_report.h"

namespace {
FilmObserver* installedObserver = nullptr;
} // namespace

// The pointer is not owned: put the previous one back before the installed observer is destroyed.
FilmObserver* setFilmObserver(FilmObserver* observer) {
    FilmObserver* const previous = installedObserver;
    installedObserver = observer;
    return previous;
}

void reportFilmEvent(FilmEvent::Kind kind, int first, int second, std::string text) {
    if (installedObserver != nullptr) {
        installedObserver->onFilmEvent(FilmEvent{kind, first, second, std::move(text)});
    }
}
