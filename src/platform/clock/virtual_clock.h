#pragma once

#include "platform/clock/clock.h"

#include <algorithm>
#include <cstdint>

// A clock whose time moves only by its sleeps, each of which jumps to its
// deadline at once. A film played on it takes no real time, and its time line
// is exactly the one planned (its waits and its drawing cost).
class VirtualClock final : public Clock {
  public:
    TimeOfDay timeOfDay() override { return {}; }
    std::int64_t nowMicros() override { return now_; }
    void sleepUntilMicros(std::int64_t deadline) override { now_ = std::max(now_, deadline); }

  private:
    std::int64_t now_ = 0;
};

// Installs a clock for its own lifetime and puts the one before back.
class InstalledClock {
  public:
    explicit InstalledClock(Clock& clock) : before_(installClock(&clock)) {}
    ~InstalledClock() { installClock(before_); }
    InstalledClock(const InstalledClock&) = delete;
    InstalledClock& operator=(const InstalledClock&) = delete;

  private:
    Clock* before_;
};
