/*
 * Waits on the current clock for the host's descriptor or the deadline and reports the outcome as
 * hostInput alone.
 */
#include "platform/display/headless_device.h"

#include "platform/clock/clock.h"

namespace gfx {

DeviceInput HeadlessDevice::sleepUntil(std::int64_t deadlineMicros, bool /*presentFirst*/,
                                       int hostInputFd) {
    DeviceInput input;
    input.hostInput = currentClock().waitForInput(hostInputFd, deadlineMicros);
    return input;
}

} // namespace gfx
