#include "screen/film_observer.h"

#include "screen/film_report.h"

namespace {
FilmObserver* installedObserver = nullptr;
} // namespace

void setFilmObserver(FilmObserver* observer) {
    installedObserver = observer;
}

void reportFilmEvent(FilmEvent::Kind kind, int first, int second, std::string text) {
    if (installedObserver != nullptr) {
        installedObserver->onFilmEvent(FilmEvent{kind, first, second, std::move(text)});
    }
}
