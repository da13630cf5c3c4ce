#pragma once

#include "platform/gfx/graphics.h"
#include "support/fake_clock.h"
#include "support/scoped_graphics_device.h"

#include <gtest/gtest.h>

// Graphics mode on the headless device with the fake clock and no drawing
// cost; the device and the cost are put back when the test ends.
class GraphicsTest : public testing::Test {
  protected:
    GraphicsTest() { gfx::enterGraphicsMode(); }
    ~GraphicsTest() override { gfx::leaveGraphicsMode(); }

    ScopedGraphicsDevice device;
    ScopedFakeClock fake;
};
