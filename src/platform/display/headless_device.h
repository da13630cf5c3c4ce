#pragma once

#include "platform/display/device.h"

namespace gfx {

// Graphics mode without a picture: the buffer is drawn as usual and waits still
// take their time on the current clock, but nothing is shown.
class HeadlessDevice final : public Device {
  public:
    const char* name() const override { return "headless"; }
    bool open(const FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    // Watches the host's input while it sleeps.
    DeviceInput sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                           int hostInputFd) override;
};

} // namespace gfx
