#include "report/run_timer.h"

#include <chrono>

std::int64_t SteadyRunTimer::nowNanos() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}
