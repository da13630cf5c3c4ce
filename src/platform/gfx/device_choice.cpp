#include "platform/gfx/device_choice.h"

#include "platform/gfx/graphics_state.h"
#include "platform/gfx/headless_device.h"

namespace gfx {

namespace {
bool headlessForced = false; // no other device exists yet

std::unique_ptr<Device> opened(std::unique_ptr<Device> device, const FrameBuffer& buffer) {
    if (device && device->open(buffer)) {
        return device;
    }
    return nullptr;
}
} // namespace

void useHeadlessDevice(bool headless) {
    headlessForced = headless;
}

void setMarkCostMicros(int micros) {
    graphicsState().markCostMicros = micros;
}

std::unique_ptr<Device> openDevice(const FrameBuffer& buffer) {
    return opened(std::make_unique<HeadlessDevice>(), buffer);
}

} // namespace gfx
