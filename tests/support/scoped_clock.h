#pragma once

#include "platform/clock/clock.h"

// Installs a clock for the lifetime of the guard, then puts back the clock
// that was installed before, so that guards may nest.
class ScopedClock {
  public:
    explicit ScopedClock(Clock& clock) : previous_(installClock(&clock)) {}
    ~ScopedClock() { installClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

  private:
    Clock* previous_;
};
