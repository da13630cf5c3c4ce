#pragma once

#include "platform/film/film.h"
#include "screen/lesson_model.h"

// The film the sort screen draws into. Whoever runs a sort with graphics on
// binds a film for it (a run binds one film per algorithm); the display
// operations and the sort frame draw into the bound film. With it may come
// the record of the film's teaching view, which the display operations and
// the procedure's lesson steps keep (screen/lesson.h).
class SortFilmBinding {
  public:
    explicit SortFilmBinding(gfx::Film& film, LessonModel* lesson = nullptr);
    // Puts back the film bound before.
    ~SortFilmBinding();
    SortFilmBinding(const SortFilmBinding&) = delete;
    SortFilmBinding& operator=(const SortFilmBinding&) = delete;

  private:
    gfx::Film* before_;
    LessonModel* lessonBefore_;
};

// The bound film; a sort with graphics on and no film bound is a fault of
// its caller and ends the program.
gfx::Film& sortFilm();
// The bound record of the teaching view; none when the film keeps none.
LessonModel* sortLesson();
