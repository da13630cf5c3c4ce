/*
 * Finds a device to show the frame buffer by opening candidates in turn and keeping the first that
 * succeeds. openDevice hands openWindowless to the window device and also calls it itself, so both
 * ways of falling back try the same devices in the same order. The forced flag and the factory are
 * only stored by their setters, so changing them does not replace a device that is already open.
 */
#include "platform/gfx/device_choice.h"

#include "platform/gfx/graphics_state.h"
#include "platform/gfx/headless_device.h"
#include "platform/gfx/window_device.h"
#include "platform/gfx/window_process.h"

namespace gfx {

namespace {
bool headlessForced = false;

DeviceFactory& windowlessFactory() {
    static DeviceFactory factory;
    return factory;
}

// A null device from a factory and a failed open both end as null; the device that failed to open
// is destroyed here.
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

bool headlessDeviceForced() {
    return headlessForced;
}

void setMarkCostMicros(int micros) {
    graphicsState().markCostMicros = micros;
}

int markCostMicros() {
    return graphicsState().markCostMicros;
}

const char* currentDeviceName() {
    const GraphicsState& state = graphicsState();
    return state.device ? state.device->name() : "";
}

void setWindowlessDevice(DeviceFactory factory) {
    windowlessFactory() = std::move(factory);
}

namespace {
// The windowless device if one is installed and opens, else the headless one.
std::unique_ptr<Device> openWindowless(const FrameBuffer& buffer) {
    // Calling an empty std::function would throw, so the factory is tested before it is used.
    if (windowlessFactory()) {
        if (auto windowless = opened(windowlessFactory()(), buffer)) {
            return windowless;
        }
    }
    return opened(std::make_unique<HeadlessDevice>(), buffer);
}
} // namespace

std::unique_ptr<Device> openDevice(const FrameBuffer& buffer) {
    if (headlessForced) {
        return opened(std::make_unique<HeadlessDevice>(), buffer);
    }
    if (auto window =
            opened(std::make_unique<WindowDevice>(windowStarter(), openWindowless), buffer)) {
        return window;
    }
    return openWindowless(buffer);
}

} // namespace gfx
