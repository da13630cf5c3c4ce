#pragma once

#include "platform/display/device.h"
#include "platform/display/present_policy.h"
#include "platform/window_client/run_window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gfx {

// The help of the full-screen key in the window's title (F, F11).
inline constexpr const char* fullScreenKeyHelp = "F Vollbild";

// Opens the device to fall back on (the film in the terminal, or headless).
using FallbackOpener = std::function<std::unique_ptr<Device>(const FrameBuffer&)>;

// Graphics mode in the window of the run (RunWindow), which a process of
// its own shows, so that losing the display ends that process and never
// this one. Opened on entering, closed on leaving (the window stays for the
// next film of the run), presented by the present policy; the film never
// waits for the window.
//
// When there is no window to be had (the window process's program or SDL2
// missing, the display refusing it, the run having given it up) or the
// window goes away during the film, the film goes on from the picture it
// has reached on the fallback device, with a note in its status line.
class WindowDevice final : public Device {
  public:
    WindowDevice(RunWindow& window, FallbackOpener fallback)
        : window_(window), openFallback_(std::move(fallback)) {}
    ~WindowDevice() override;

    const char* name() const override;
    // false only when no display is named, or no shared picture can be made.
    bool open(const FrameBuffer& buffer) override;
    void close() override;
    void drawn() override;
    DeviceInput sleepUntil(std::int64_t deadlineMicros, bool presentFirst,
                           int hostInputFd) override;
    DeviceInput takeInput() override;
    // In the window's title; on the fallback device as it shows a status.
    void showStatus(const FilmStatus& status) override;
    // Through the window process; on the fallback device once there is one.
    void tone(const ToneRequest& tone) override;
    void toggleFullScreen() override;
    SoundFault soundFault() const override;
    // Pixels of the window's picture; the fallback device's surface once there is one.
    std::optional<ViewSurface> viewSurface() override;
    void showView(const FrameBuffer& view) override;
    void showView(const CellGrid& view) override;
    void showFilm() override;

  private:
    void checkWindow();
    void fallBack(const std::string& note);

    RunWindow& window_;
    FallbackOpener openFallback_;
    const FrameBuffer* buffer_ = nullptr;
    WindowPresenter* presenter_ = nullptr; // the run's, while the window serves this film
    const FrameBuffer* view_ = nullptr;    // shown in place of the film's picture
    std::optional<PresentPolicy> policy_;
    std::unique_ptr<Device> fallback_;
    std::optional<FilmStatus> status_; // the last shown, for a fallback opened later
    DeviceInput input_;                // read from the window before it went away
    SoundFault soundFault_ = SoundFault::none;
};

} // namespace gfx
