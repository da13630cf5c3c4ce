#include "screen/sort_film.h"

#include <cstdio>
#include <cstdlib>

namespace {
gfx::Film* boundFilm = nullptr;
} // namespace

SortFilmBinding::SortFilmBinding(gfx::Film& film) : before_(boundFilm) {
    boundFilm = &film;
}

SortFilmBinding::~SortFilmBinding() {
    boundFilm = before_;
}

gfx::Film& sortFilm() {
    if (boundFilm == nullptr) {
        std::fputs("tavi: ein Film ohne Bildschirm\n", stderr);
        std::abort();
    }
    return *boundFilm;
}
