#pragma once

#include "platform/clock/clock.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <vector>

// A clock for tests: never sleeps, records every requested delay, and lets the
// test set the time of day. Monotonic time advances only through the sleeps.
// A sleep that watches descriptors ends at once if one is ready now (they
// are real: the test's sockets and pipes), else at the first of the signals
// the test lists that falls before its deadline, else at its deadline.
class FakeClock final : public Clock {
  public:
    TimeOfDay time;
    std::int64_t micros = 0;
    std::vector<unsigned> delays;      // every delayMs request, in order
    std::vector<std::int64_t> sleeps;  // every sleepUntilMicros length, in order
    std::vector<std::int64_t> signals; // times a signal comes, ascending; each cuts one sleep short

    TimeOfDay timeOfDay() override { return time; }
    std::int64_t nowMicros() override { return micros; }
    void sleepUntilMicros(std::int64_t deadline) override {
        sleeps.push_back(deadline > micros ? deadline - micros : 0);
        if (deadline > micros) {
            micros = deadline;
        }
    }
    bool waitForAny(std::span<WatchedDescriptor> watched, std::int64_t deadline) override {
        bool any = false;
        for (WatchedDescriptor& one : watched) {
            pollfd fd{one.fd, static_cast<short>(POLLIN | (one.output ? POLLOUT : 0)), 0};
            one.ready = one.fd >= 0 && poll(&fd, 1, 0) > 0 && (fd.revents & fd.events) != 0;
            any = any || one.ready;
        }
        if (any) {
            return true;
        }
        if (!signals.empty() && signals.front() > micros && signals.front() <= deadline) {
            sleepUntilMicros(signals.front());
            signals.erase(signals.begin());
            return true;
        }
        if (deadline == neverMicros) {
            std::fprintf(stderr, "FakeClock: a sleep without deadline and nothing to wake it\n");
            std::abort();
        }
        sleepUntilMicros(deadline);
        return false;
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
