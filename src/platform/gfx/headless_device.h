#pragma once

#include "platform/gfx/device.h"

namespace gfx {

// Graphics mode without a picture: the buffer is drawn as usual and waits still
// take their time on the current clock, but nothing is shown.
class HeadlessDevice final : public Device {
  public:
    const char* name() const override { return "headless"; }
    bool open(const FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    void sleepUntil(std::int64_t deadlineMicros, bool presentFirst) override;
};

} // namespace gfx
