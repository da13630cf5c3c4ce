#pragma once

#include <cstdint>

// The clocks that time the sort calls of a measurement series, in
// nanoseconds: the monotonic clock, and the processor time of the calling
// thread, which stands still while the system runs other programs in its
// place. Tests install a fake that never waits.
class RunTimer {
  public:
    virtual ~RunTimer() = default;
    virtual std::int64_t nowNanos() = 0;
    virtual std::int64_t threadCpuNanos() = 0;
};

// std::chrono::steady_clock and CLOCK_THREAD_CPUTIME_ID.
class SteadyRunTimer final : public RunTimer {
  public:
    std::int64_t nowNanos() override;
    std::int64_t threadCpuNanos() override;
};
