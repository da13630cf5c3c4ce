/*
 * Turns the readings of both clocks into 64-bit nanosecond counts, so that callers can subtract
 * one from another.
 */
#include "report/run_timer.h"

#include <chrono>
#include <ctime>

std::int64_t SteadyRunTimer::nowNanos() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SteadyRunTimer::threadCpuNanos() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // 2 s and 5 ns give 2000000005.
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}
