#pragma once

#include "platform/film/film.h"

// The film the sort screen draws into. Whoever runs a sort with graphics on
// binds a film for it (a run binds one film per algorithm); the display
// operations and the sort frame draw into the bound film.
class SortFilmBinding {
  public:
    explicit SortFilmBinding(gfx::Film& film);
    // Puts back the film bound before.
    ~SortFilmBinding();
    SortFilmBinding(const SortFilmBinding&) = delete;
    SortFilmBinding& operator=(const SortFilmBinding&) = delete;

  private:
    gfx::Film* before_;
};

// The bound film; a sort with graphics on and no film bound is a fault of
// its caller and ends the program.
gfx::Film& sortFilm();
