/*
 * Adds drawing costs and waits to one running deadline, which moves on from its own last value and
 * not from the time now.
 */
#include "platform/gfx/pacer.h"

namespace gfx {

void Pacer::start(std::int64_t now) {
    deadline_ = now;
    owed_ = 0;
}

std::optional<std::int64_t> Pacer::chargeMark(int costMicros, std::int64_t now) {
    // At 15 micros a mark, 66 marks owe 990 and return nothing; the 67th makes 1005 and is paid.
    owed_ += costMicros;
    if (owed_ < minimumCostSleepMicros) {
        return std::nullopt;
    }
    return advance(0, now);
}

std::int64_t Pacer::waitDeadline(unsigned ms, std::int64_t now) {
    return advance(std::int64_t{ms} * 1000, now);
}

std::int64_t Pacer::advance(std::int64_t micros, std::int64_t now) {
    // With a deadline of 100000 and now at 150000, it is first moved up to 130000, so at most
    // 20000 is caught up.
    if (deadline_ < now - maximumLagMicros) {
        deadline_ = now - maximumLagMicros;
    }
    deadline_ += owed_ + micros;
    owed_ = 0;
    return deadline_;
}

} // namespace gfx
