#pragma once

#include "platform/film/film.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"

#include <gtest/gtest.h>

// A film in graphics mode on the headless device with the fake clock and no
// drawing cost.
class GraphicsTest : public testing::Test {
  protected:
    GraphicsTest() {
        film.setMarkCostMicros(0);
        film.enterGraphicsMode();
    }

    ScopedFakeClock fake;
    TestFilmHost host;
    gfx::Film film{host, {}};
};
