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
