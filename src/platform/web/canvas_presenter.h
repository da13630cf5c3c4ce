#pragma once

#include "platform/display/presenter.h"

#include <cstdint>
#include <vector>

// Puts the frame buffer on the page's canvas: its palette indices as RGBA
// pixels, the whole picture at each present (about 1 ms in the browser).
// The page's keys are the terminal's: typed during a film, they are input.
class CanvasPresenter final : public gfx::Presenter {
  public:
    void present(const gfx::FrameBuffer& buffer) override;
    bool pumpEvents() override { return false; }
    bool hasInput() const override;

  private:
    std::vector<std::uint8_t> rgba_;
};
