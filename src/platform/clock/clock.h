#pragma once

#include <cstdint>
#include <limits>
#include <span>

// Time of day with hundredths and a millisecond delay, behind one replaceable
// interface so that tests never sleep and can set the time.
struct TimeOfDay {
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t hundredths = 0;
};

// A deadline that never comes: a sleep with it ends only for a descriptor
// or a signal.
inline constexpr std::int64_t neverMicros = std::numeric_limits<std::int64_t>::max();

// A descriptor that a sleep watches: for input, and for room to write when
// asked. The sleep marks it ready when it has input, has room (if asked), or
// has hung up.
struct WatchedDescriptor {
    int fd = -1; // below 0: not watched
    bool output = false;
    bool ready = false;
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
    // Sleeps until the deadline (neverMicros: none) or until one of the
    // descriptors is ready, whichever comes first, and marks those that are;
    // true when one is, or when a signal cut the sleep short (a continue after
    // a stop, say, after which whoever reads the input repaints; then none is
    // marked). A clock without descriptors sleeps until the deadline.
    virtual bool waitForAny(std::span<WatchedDescriptor> watched, std::int64_t deadline) {
        (void)watched;
        sleepUntilMicros(deadline);
        return false;
    }
    // The same for one descriptor's input.
    virtual bool waitForInput(int fd, std::int64_t deadline) {
        WatchedDescriptor watched[] = {{fd, false, false}};
        return waitForAny(watched, deadline);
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

// Installs a clock for its own lifetime, then puts back the clock installed
// before, so that they may nest.
class ScopedClock {
  public:
    explicit ScopedClock(Clock& clock) : previous_(installClock(&clock)) {}
    ~ScopedClock() { installClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

  private:
    Clock* previous_;
};
