#pragma once

#include "platform/clock/clock.h"
#include "support/scoped_clock.h"

#include <cstdint>
#include <vector>

// A clock for tests: never sleeps, records every requested delay, and lets the
// test set the time of day. Monotonic time advances only through the sleeps.
class FakeClock final : public Clock {
  public:
    TimeOfDay time;
    std::int64_t micros = 0;
    std::vector<unsigned> delays;     // every delayMs request, in order
    std::vector<std::int64_t> sleeps; // every sleepUntilMicros length, in order

    TimeOfDay timeOfDay() override { return time; }
    std::int64_t nowMicros() override { return micros; }
    void sleepUntilMicros(std::int64_t deadline) override {
        sleeps.push_back(deadline > micros ? deadline - micros : 0);
        if (deadline > micros) {
            micros = deadline;
        }
    }
    void delayMs(unsigned ms) override {
        delays.push_back(ms);
        micros += std::int64_t{ms} * 1000;
    }
};

// Installs a fake clock for the lifetime of the guard.
class ScopedFakeClock {
  public:
    FakeClock clock;

  private:
    ScopedClock installed_{clock};
};
