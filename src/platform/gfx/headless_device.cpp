/*
 * Sleeps on the current clock alone, ignoring the present-first flag because there is no picture.
 */
#include "platform/gfx/headless_device.h"

#include "platform/clock/clock.h"

namespace gfx {

void HeadlessDevice::sleepUntil(std::int64_t deadlineMicros, bool /*presentFirst*/) {
    currentClock().sleepUntilMicros(deadlineMicros);
}

} // namespace gfx
