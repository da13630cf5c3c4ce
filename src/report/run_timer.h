#pragma once

#include <cstdint>

// The monotonic clock that times the sort calls of a measurement series, in
// nanoseconds. Tests install a fake that never waits.
class RunTimer {
  public:
    virtual ~RunTimer() = default;
    virtual std::int64_t nowNanos() = 0;
};

// std::chrono::steady_clock.
class SteadyRunTimer final : public RunTimer {
  public:
    std::int64_t nowNanos() override;
};
