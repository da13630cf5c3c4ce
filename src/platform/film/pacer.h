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
// The film's speed is 2 to the power of its exponent, from 1/256 to 16.
inline constexpr int slowestSpeed = -8;
inline constexpr int fastestSpeed = 4;

// The time line of a film: drawing cost and requested waits are laid end to end
// on one running deadline, so the overshoot of one sleep is taken off the next.
// At a speed other than 1 every wait and the drawing cost take 1/speed of
// their time; at speed 1 the arithmetic is exactly that without a speed.
class Pacer {
  public:
    // Starts a time line at the monotonic time now; the speed stays.
    void start(std::int64_t now);
    // Adds the cost of one mark. When the cost owed reaches the minimum sleep,
    // returns the deadline to sleep until.
    std::optional<std::int64_t> chargeMark(int costMicros, std::int64_t now);
    // The deadline of a wait of ms milliseconds after the drawing cost owed.
    std::int64_t waitDeadline(unsigned ms, std::int64_t now);

    // The running deadline: the end of the last wait or paid cost.
    std::int64_t deadline() const { return deadline_; }
    // Moves the time line on by a time the film stood still.
    void shift(std::int64_t micros) { deadline_ += micros; }
    // Gives up what is left of the running deadline beyond now.
    void skipTo(std::int64_t now);

    int speed() const { return speed_; }
    // Sets the speed exponent (clamped to slowestSpeed..fastestSpeed); what is
    // left of the running deadline beyond now is stretched to the new speed.
    void setSpeed(int exponent, std::int64_t now);

  private:
    std::int64_t advance(std::int64_t micros, std::int64_t now);
    std::int64_t scaled(std::int64_t micros);
    std::int64_t owedForSleep() const;

    std::int64_t deadline_ = 0;
    std::int64_t owed_ = 0;
    int speed_ = 0;
    std::int64_t fraction_ = 0; // what faster speeds cut off, kept for the next time
};

} // namespace gfx
