#pragma once

#include "platform/gfx/device.h"

#include <functional>
#include <memory>

// How graphics mode shows the frame buffer. Chosen automatically at every
// entering of graphics mode, the first device that opens: a window when a
// display is named (see window_device.h: it falls back on the devices below
// when no window can be had); else the windowless device if one is
// installed; else the headless device (the buffer only). Tests force the
// headless device and switch off the drawing cost.
namespace gfx {

// true: every graphics mode from now on is headless (the buffer only).
void useHeadlessDevice(bool headless);
// Whether the headless device is forced.
bool headlessDeviceForced();

// The time one mark (pixel or small rectangle) costs to draw, in microseconds,
// as on the hardware the films were made for. 0 switches the cost off.
void setMarkCostMicros(int micros);
int markCostMicros();

// The name of the device showing graphics mode; empty outside graphics mode.
const char* currentDeviceName();

// Makes a device for when no window can be opened (a terminal film, say);
// it is tried before the headless device. An empty function removes it.
using DeviceFactory = std::function<std::unique_ptr<Device>()>;
void setWindowlessDevice(DeviceFactory factory);

} // namespace gfx
