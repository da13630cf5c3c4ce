/*
 * Keeps the current film and its lesson record in two pointers that a binding object sets for its
 * lifetime; it owns neither, so both must outlive the binding.
 */
#include "screen/sort_film.h"

#include <cstdio>
#include <cstdlib>

namespace {
gfx::Film* boundFilm = nullptr;
LessonModel* boundLesson = nullptr;
} // namespace

SortFilmBinding::SortFilmBinding(gfx::Film& film, LessonModel* lesson)
    : before_(boundFilm), lessonBefore_(boundLesson) {
    boundFilm = &film;
    boundLesson = lesson;
}

// Nested bindings must end in reverse order, as each restores what it found.
SortFilmBinding::~SortFilmBinding() {
    boundFilm = before_;
    boundLesson = lessonBefore_;
}

LessonModel* sortLesson() {
    return boundLesson;
}

gfx::Film& sortFilm() {
    if (boundFilm == nullptr) {
        std::fputs("tavi: ein Film ohne Bildschirm\n", stderr);
        std::abort();
    }
    return *boundFilm;
}
