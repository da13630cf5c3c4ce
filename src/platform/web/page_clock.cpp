#include "platform/web/page_clock.h"

#include <emscripten.h>

namespace {
// How late the browser's timers wake at most, as measured in Chromium: a
// timer set from within a timer waits at least 4 ms.
constexpr std::int64_t timerLatenessMicros = 5000;
} // namespace

void PageClock::sleepUntilMicros(std::int64_t deadline) {
    const std::int64_t early = deadline - timerLatenessMicros - nowMicros();
    if (early > 0) {
        emscripten_sleep(static_cast<unsigned>(early / 1000));
    }
    while (nowMicros() < deadline) {
    }
}

void yieldToPage() {
    emscripten_sleep(0);
}
