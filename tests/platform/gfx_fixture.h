#pragma once

#include "platform/clock/fake_clock.h"
#include "platform/gfx/device_choice.h"
#include "platform/gfx/graphics.h"

#include <gtest/gtest.h>

// Graphics mode on the headless device with the fake clock and no drawing cost.
class GraphicsTest : public testing::Test {
  protected:
    GraphicsTest() {
        gfx::useHeadlessDevice(true);
        gfx::setMarkCostMicros(0);
        gfx::enterGraphicsMode();
    }
    ~GraphicsTest() override {
        gfx::leaveGraphicsMode();
        gfx::setMarkCostMicros(0);
    }

    ScopedFakeClock fake;
};
