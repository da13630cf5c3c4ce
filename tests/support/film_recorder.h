#pragma once

#include "screen/film_observer.h"

#include <vector>

// Records every film event while it lives, then puts back the observer that
// was installed before.
class FilmRecorder final : public FilmObserver {
  public:
    FilmRecorder() : previous_(setFilmObserver(this)) {}
    ~FilmRecorder() override { setFilmObserver(previous_); }
    FilmRecorder(const FilmRecorder&) = delete;
    FilmRecorder& operator=(const FilmRecorder&) = delete;

    void onFilmEvent(const FilmEvent& event) override { events.push_back(event); }

    std::vector<FilmEvent> events;

  private:
    FilmObserver* previous_;
};
