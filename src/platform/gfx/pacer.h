#pragma once

#include <cstdint>
#include <optional>

namespace gfx {

// What one mark (a pixel or a bar) costs to draw, as on the hardware the films
// were made for; it makes the unpaced films of 300 and 600 elements watchable.
inline constexpr int defaultMarkCostMicros = 15;
// Drawing cost is paid in sleeps of at least this length.
inline constexpr std::int64_t minimumCostSleepMicros = 1000;
// How far the running deadline may fall behind the clock (slow presents, a
// stalled window) before the time lost is written off instead of caught up.
inline constexpr std::int64_t maximumLagMicros = 20000;

// The time line of a film: drawing cost and requested waits are laid end to end
// on one running deadline, so the overshoot of one sleep is taken off the next.
class Pacer {
  public:
    // Starts a time line at the monotonic time now.
    void start(std::int64_t now);
    // Adds the cost of one mark. When the cost owed reaches the minimum sleep,
    // returns the deadline to sleep until.
    std::optional<std::int64_t> chargeMark(int costMicros, std::int64_t now);
    // The deadline of a wait of ms milliseconds after the drawing cost owed.
    std::int64_t waitDeadline(unsigned ms, std::int64_t now);

  private:
    std::int64_t advance(std::int64_t micros, std::int64_t now);

    std::int64_t deadline_ = 0;
    std::int64_t owed_ = 0;
};

} // namespace gfx
