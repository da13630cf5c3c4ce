#include "platform/web/page_clock.h"

#include <emscripten.h>

namespace {
// How much earlier than the deadline a timer is asked to wake: in Chromium on
// a busy machine a timer wakes several milliseconds late.
constexpr std::int64_t timerLatenessMicros = 10000;
} // namespace

void PageClock::sleepUntilMicros(std::int64_t deadline) {
    const std::int64_t early = deadline - timerLatenessMicros - nowMicros();
    if (early > 0) {
        emscripten_sleep(static_cast<unsigned>(early / 1000));
    }
    // The rest in place: a turn of the browser on a busy machine may take
    // longer than the rest, and the film falls behind its time line.
    while (nowMicros() < deadline) {
    }
}
