/*
 * Counts runs per class in an ascending list, so that the median comes from walking the counts,
 * without each time being kept. Adding maps a time to its class; the median finds the class of the
 * middle run and maps it back to a time. Both mappings must change together, and class numbers
 * must rise with the times, or the walk stops at the wrong run.
 */
#include "report/run_times.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int classBits = 8;                          // classes per octave: 2^8
constexpr std::uint64_t exactBelow = 2U << classBits; // 512 ns

} // namespace

std::uint32_t runTimeClass(std::int64_t nanos) {
    // A negative time falls into class 0.
    const auto value = static_cast<std::uint64_t>(std::max<std::int64_t>(nanos, 0));
    if (value < exactBelow) {
        return static_cast<std::uint32_t>(value);
    }
    const int octave = std::bit_width(value) - 1 - (classBits + 1); // 0 for 512..1023
    const std::uint64_t top = value >> (octave + 1);                // the leading 9 bits: 256..511
    // 5000 ns has octave 3 and top 312, which gives 512 + 3 * 256 + (312 - 256) = 1336.
    return static_cast<std::uint32_t>(exactBelow + (std::uint64_t(octave) << classBits) +
                                      (top - (exactBelow >> 1)));
}

std::int64_t runTimeOfClass(std::uint32_t timeClass) {
    if (timeClass < exactBelow) {
        return timeClass;
    }
    const std::uint32_t above = timeClass - static_cast<std::uint32_t>(exactBelow);
    const int octave = static_cast<int>(above >> classBits);
    const std::uint64_t top = (exactBelow >> 1) + (above & ((1U << classBits) - 1));
    const std::uint64_t lowest = top << (octave + 1);
    const std::uint64_t width = std::uint64_t{1} << (octave + 1);
    // Class 1336 starts at 312 << 4 = 4992 and is 16 wide, so 4999 stands for it.
    return static_cast<std::int64_t>(lowest + (width - 1) / 2);
}

void RunTimes::add(std::int64_t nanos) {
    const std::uint32_t timeClass = runTimeClass(nanos);
    // Inserting at the lower bound keeps the classes ascending, as nth needs them.
    const auto place = std::lower_bound(classes_.begin(), classes_.end(), timeClass,
                                        [](const std::pair<std::uint32_t, std::int64_t>& c,
                                           std::uint32_t key) { return c.first < key; });
    if (place != classes_.end() && place->first == timeClass) {
        ++place->second;
    } else {
        classes_.insert(place, {timeClass, 1});
    }
    // The first run sets both bounds, because their initial 0 was not measured.
    minimum_ = count_ == 0 ? nanos : std::min(minimum_, nanos);
    maximum_ = count_ == 0 ? nanos : std::max(maximum_, nanos);
    ++count_;
}

std::int64_t RunTimes::nth(std::int64_t n) const {
    for (const auto& [timeClass, runs] : classes_) {
        if (n < runs) {
            // The runs of the class lie between the least and the most of all.
            return std::clamp(runTimeOfClass(timeClass), minimum_, maximum_);
        }
        n -= runs;
    }
    return maximum_;
}

std::int64_t RunTimes::median() const {
    if (count_ == 0) {
        return 0;
    }
    const std::int64_t upper = nth(count_ / 2);
    if (count_ % 2 == 1) {
        return upper;
    }
    const std::int64_t lower = nth(count_ / 2 - 1);
    // Halving the difference avoids the overflow that a sum of two large times could cause.
    return lower + (upper - lower) / 2;
}
