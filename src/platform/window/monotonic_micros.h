#pragma once

#include <cstdint>
#include <ctime>

namespace windowhelper {

// The monotonic clock in microseconds: the program's clock too, so that the
// times the window process tells it mean the same there.
inline std::int64_t monotonicMicros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1000000 + now.tv_nsec / 1000;
}

} // namespace windowhelper
