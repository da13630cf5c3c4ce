#pragma once

#include "platform/gfx/graphics.h"
#include "screen/film_observer.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/film_recorder.h"
#include "support/scoped_graphics_device.h"

// Films for tests: graphics on, the headless device, no drawing cost, the fake
// clock, and a recorder of every display operation and wait. Graphics mode is
// left when the film ends, and the device, the cost and the graphics switch
// are put back as they were.
struct HeadlessFilm {
    ScopedGraphicsDevice device;
    ScopedFakeClock clock;
    FilmRecorder recorder;

    explicit HeadlessFilm(bool graphics = true) : graphicsBefore_(graphicsOn) {
        setGraphicsOn(graphics);
    }
    ~HeadlessFilm() {
        setGraphicsOn(graphicsBefore_);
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

  private:
    bool graphicsBefore_;
};
