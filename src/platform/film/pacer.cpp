/*
 * Turns drawing cost and waits into deadlines on one time line. Cost gathers in owed_ until it is
 * worth a sleep or a wait comes; advance then pays both at the film's speed.
 */
#include "platform/film/pacer.h"

#include <algorithm>

namespace gfx {

void Pacer::start(std::int64_t now) {
    deadline_ = now;
    owed_ = 0;
    fraction_ = 0;
}

std::optional<std::int64_t> Pacer::chargeMark(int costMicros, std::int64_t now) {
    owed_ += costMicros;
    if (owed_ < owedForSleep()) {
        return std::nullopt;
    }
    return advance(0, now);
}

std::int64_t Pacer::waitDeadline(unsigned ms, std::int64_t now) {
    return advance(std::int64_t{ms} * 1000, now);
}

void Pacer::skipTo(std::int64_t now) {
    deadline_ = std::min(deadline_, now);
}

void Pacer::setSpeed(int exponent, std::int64_t now) {
    exponent = std::clamp(exponent, slowestSpeed, fastestSpeed);
    if (deadline_ > now) {
        const std::int64_t left = deadline_ - now;
        const int change = speed_ - exponent;
        // With 8000 left at exponent 0, a change to 1 leaves 4000 and a change to -1 leaves 16000.
        deadline_ = now + (change >= 0 ? left << change : left >> -change);
    }
    speed_ = exponent;
    fraction_ = 0;
}

std::int64_t Pacer::advance(std::int64_t micros, std::int64_t now) {
    if (deadline_ < now - maximumLagMicros) {
        deadline_ = now - maximumLagMicros;
    }
    deadline_ += scaled(owed_ + micros);
    owed_ = 0;
    return deadline_;
}

std::int64_t Pacer::scaled(std::int64_t micros) {
    if (speed_ <= 0) {
        return micros << -speed_;
    }
    // The remainder carries over so that small costs are not lost to rounding: at exponent 2, 15
    // gives 3 and keeps 3, and the next 15 gives 4 and keeps 2.
    fraction_ += micros;
    const std::int64_t whole = fraction_ >> speed_;
    fraction_ -= whole << speed_;
    return whole;
}

// The cost owed that makes one sleep of at least the minimum at this speed.
std::int64_t Pacer::owedForSleep() const {
    return speed_ >= 0 ? minimumCostSleepMicros << speed_
                       : std::max<std::int64_t>(1, minimumCostSleepMicros >> -speed_);
}

} // namespace gfx
