#pragma once

#include "platform/gfx/device_choice.h"

// Forces the headless device (or not) and sets the drawing cost for the
// lifetime of the guard, then puts back both as they were.
class ScopedGraphicsDevice {
  public:
    explicit ScopedGraphicsDevice(bool headless = true, int markCostMicros = 0)
        : headlessBefore_(gfx::headlessDeviceForced()), costBefore_(gfx::markCostMicros()) {
        gfx::useHeadlessDevice(headless);
        gfx::setMarkCostMicros(markCostMicros);
    }
    ~ScopedGraphicsDevice() {
        gfx::useHeadlessDevice(headlessBefore_);
        gfx::setMarkCostMicros(costBefore_);
    }
    ScopedGraphicsDevice(const ScopedGraphicsDevice&) = delete;
    ScopedGraphicsDevice& operator=(const ScopedGraphicsDevice&) = delete;

  private:
    bool headlessBefore_;
    int costBefore_;
};
