#pragma once

#include "platform/gfx/device.h"
#include "platform/gfx/present_policy.h"
#include "platform/web/canvas_presenter.h"

#include <optional>

// Graphics mode on the page's canvas, presented by the present policy like a
// window (at most once a frame, never a frame behind); its sleeps give the
// browser its turn, so the canvas is drawn and keys arrive. Tones go to the
// browser's audio.
class CanvasDevice final : public gfx::Device {
  public:
    const char* name() const override { return "canvas"; }
    bool open(const gfx::FrameBuffer& buffer) override;
    void close() override;
    void drawn() override;
    void sleepUntil(std::int64_t deadlineMicros, bool presentFirst) override;
    // Below the canvas, as a window shows it in its title: it takes no room
    // from the picture.
    void showStatus(const gfx::FilmStatus& status) override;
    // The browser refuses audio until the page was used: the film then
    // reports no audio device, and the page says why.
    void tone(const gfx::ToneRequest& tone) override;

  private:
    CanvasPresenter presenter_;
    const gfx::FrameBuffer* buffer_ = nullptr;
    std::optional<gfx::PresentPolicy> policy_;
};
