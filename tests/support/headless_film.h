#pragma once

#include "platform/film/film.h"
#include "screen/film_observer.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/film_recorder.h"
#include "support/test_film_host.h"

// Films for tests: graphics on, a film on the headless device bound to the
// sort screen, no drawing cost, the fake clock, and a recorder of every
// display operation and wait. Graphics mode is left when the film ends, and
// the graphics switch and the film bound before are put back.
struct HeadlessFilm {
    ScopedFakeClock clock;
    FilmRecorder recorder;
    TestFilmHost host;
    gfx::Film film{host, {}};

    explicit HeadlessFilm(bool graphics = true) : graphicsBefore_(graphicsOn) {
        film.setMarkCostMicros(0);
        setGraphicsOn(graphics);
    }
    ~HeadlessFilm() {
        setGraphicsOn(graphicsBefore_);
        film.leaveGraphicsMode(); // a film cut short must not leave its screen to the next test
    }
    HeadlessFilm(const HeadlessFilm&) = delete;
    HeadlessFilm& operator=(const HeadlessFilm&) = delete;

    // Sum of the waits the film requested.
    long totalDelayMs() const {
        long sum = 0;
        for (const FilmEvent& e : recorder.events) {
            if (e.kind == FilmEvent::delay) {
                sum += e.first;
            }
        }
        return sum;
    }

  private:
    bool graphicsBefore_;
    SortFilmBinding bound_{film};
};
