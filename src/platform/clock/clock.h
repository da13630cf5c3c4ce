#pragma once

#include <cstdint>

// Time of day with hundredths and a millisecond delay, behind one replaceable
// interface so that tests never sleep and can set the time.
struct TimeOfDay {
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t hundredths = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Local time of day.
    virtual TimeOfDay timeOfDay() = 0;
    // Monotonic time in microseconds, for pacing against absolute deadlines.
    virtual std::int64_t nowMicros() = 0;
    // Sleeps until the monotonic time reaches the deadline (returns at once if it has).
    virtual void sleepUntilMicros(std::int64_t deadline) = 0;
    // Sleeps until the deadline or until the descriptor has input to read,
    // whichever comes first; true when it has input, or when a signal cut the
    // sleep short (a continue after a stop, say, after which whoever reads
    // the input repaints). A clock without descriptors (and any clock for a
    // descriptor below 0) sleeps until the deadline.
    virtual bool waitForInput(int fd, std::int64_t deadline) {
        (void)fd;
        sleepUntilMicros(deadline);
        return false;
    }
    // Waits ms milliseconds (0 included).
    virtual void delayMs(unsigned ms) { sleepUntilMicros(nowMicros() + std::int64_t{ms} * 1000); }
};

// The clock everything uses; the system clock unless a test installed another.
Clock& currentClock();
// Installs a clock (nullptr puts the system clock back) and returns the one
// installed before (nullptr: the system clock). The caller keeps ownership.
Clock* installClock(Clock* clock);

inline TimeOfDay timeOfDay() {
    return currentClock().timeOfDay();
}
inline void delayMs(unsigned ms) {
    currentClock().delayMs(ms);
}
