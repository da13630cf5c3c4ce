#pragma once

#include "platform/clock/clock.h"

// The real clock: local time of day and steady sleeps.
class SystemClock final : public Clock {
  public:
    TimeOfDay timeOfDay() override;
    std::int64_t nowMicros() override;
    void sleepUntilMicros(std::int64_t deadline) override;
    bool waitForAny(std::span<WatchedDescriptor> watched, std::int64_t deadline) override;
};
