#pragma once

#include "platform/clock/fake_clock.h"
#include "platform/gfx/device_choice.h"
#include "platform/gfx/graphics.h"
#include "screen/film_observer.h"
#include "screen/sort_screen.h"

// Films for tests: graphics on, the headless device, no drawing cost, the fake
// clock, and a recorder of every display operation and wait. Graphics mode is
// left when the film ends.
struct HeadlessFilm {
    ScopedFakeClock clock;
    FilmRecorder recorder;

    explicit HeadlessFilm(bool graphics = true) {
        gfx::useHeadlessDevice(true);
        gfx::setMarkCostMicros(0);
        setGraphicsOn(graphics);
    }
    ~HeadlessFilm() {
        setGraphicsOn(false);
        gfx::leaveGraphicsMode(); // a film cut short must not leave its screen to the next test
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
};
