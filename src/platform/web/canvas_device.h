#pragma once

#include "platform/display/device.h"
#include "platform/display/present_policy.h"
#include "platform/web/canvas_presenter.h"

#include <optional>

// A film on the page's canvas, presented by the present policy like a
// window (at most once a frame, never a frame behind); its sleeps give the
// browser its turn, so the canvas is drawn and keys arrive. The page's keys
// are those of its terminal, the host's input: a sleep returns when the
// terminal has reported any. Tones go to the browser's audio.
class CanvasDevice final : public gfx::Device {
  public:
    const char* name() const override { return "canvas"; }
    bool open(const gfx::FrameBuffer& buffer) override;
    void close() override;
    void drawn() override;
    gfx::DeviceInput sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                                int hostInputFd) override;
    // Below the canvas, as a window shows it in its title: it takes no room
    // from the picture.
    void showStatus(const gfx::FilmStatus& status) override;
    // The browser refuses audio until the page was used: the film then
    // reports no audio device, and the page says why.
    void tone(const gfx::ToneRequest& tone) override;
    gfx::SoundFault soundFault() const override { return soundFault_; }

  private:
    CanvasPresenter presenter_;
    std::optional<gfx::PresentPolicy> policy_;
    gfx::SoundFault soundFault_ = gfx::SoundFault::none;
};
