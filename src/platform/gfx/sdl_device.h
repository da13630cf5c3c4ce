#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/present_policy.h"
#include "platform/gfx/sdl_window.h"

#include <memory>
#include <optional>

namespace gfx {

// Graphics mode in a real window, opened on entering and closed on leaving;
// presents by the present policy and handles window events meanwhile.
class SdlDevice final : public Device {
  public:
    const char* name() const override { return "window"; }
    bool open(const FrameBuffer& buffer) override;
    void close() override;
    void drawn() override;
    void sleepUntil(std::int64_t deadlineMicros, bool presentFirst) override;
    // In the window's title.
    void showStatus(const FilmStatus& status) override;

  private:
    std::unique_ptr<SdlWindow> window_;
    std::optional<PresentPolicy> policy_;
};

} // namespace gfx
