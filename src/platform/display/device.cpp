/*
 * Merges a later reading into an earlier one: keys append in order, flags stay set.
 */
#include "platform/display/device.h"

namespace gfx {

void DeviceInput::add(DeviceInput more) {
    keys.insert(keys.end(), more.keys.begin(), more.keys.end());
    closeRequested = closeRequested || more.closeRequested;
    hostInput = hostInput || more.hostInput;
}

} // namespace gfx
