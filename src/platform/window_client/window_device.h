#pragma once

#include "platform/display/device.h"
#include "platform/display/present_policy.h"
#include "platform/window_client/window_film_stats.h"
#include "platform/window_client/window_presenter.h"
#include "platform/window_client/window_process.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gfx {

// Opens the device to fall back on (the film in the terminal, or headless).
using FallbackOpener = std::function<std::unique_ptr<Device>(const FrameBuffer&)>;

// What the window devices of one program run remember of the display: that
// a window went away, until a window stands again, so that films in the
// terminal meanwhile say why.
struct DisplayRecord {
    bool lost = false;
};

// Graphics mode in a window that a process of its own shows, so that losing
// the display ends that process and never this one. Opened on entering,
// closed on leaving, presented by the present policy; the film never waits
// for the window.
//
// When there is no window to be had (the window process's program or SDL2
// missing, the display refusing it) or the window goes away during the film,
// the film goes on from the picture it has reached on the fallback device,
// with a note in its status line. A display that has been lost is tried
// again at every film.
class WindowDevice final : public Device {
  public:
    // display: the record of the program run; stats, if given, gets what
    // the film in the window measured.
    WindowDevice(WindowStarter start, FallbackOpener fallback, DisplayRecord& display,
                 WindowFilmStats* stats = nullptr)
        : start_(std::move(start)), openFallback_(std::move(fallback)), display_(display),
          stats_(stats) {}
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
    SoundFault soundFault() const override;

  private:
    void checkWindow();
    std::string noteForRefusal(windowlink::OpenFault fault) const;
    std::string noteForLoss();
    void fallBack(const std::string& note, bool killNow);
    void closeWindow(bool killNow);

    WindowStarter start_;
    FallbackOpener openFallback_;
    DisplayRecord& display_;
    WindowFilmStats* stats_;
    const FrameBuffer* buffer_ = nullptr;
    std::unique_ptr<WindowProcess> process_;
    std::optional<WindowPresenter> presenter_;
    std::optional<PresentPolicy> policy_;
    std::unique_ptr<Device> fallback_;
    std::optional<FilmStatus> status_; // the last shown, for a fallback opened later
    DeviceInput input_;                // read from the window before it went away
    SoundFault soundFault_ = SoundFault::none;
};

// The notes of the film in the terminal when there is no window.
inline constexpr const char* displayLostNote =
    "Verbindung zum Bildschirm verloren – der Film läuft im Terminal weiter";
inline constexpr const char* noWindowProgramNote =
    "Kein Grafikfenster: tavi-window fehlt – der Film läuft im Terminal";
inline constexpr const char* noSdlNote =
    "Kein Grafikfenster: SDL2 fehlt – der Film läuft im Terminal";
inline constexpr const char* brokenWindowNote =
    "Kein Grafikfenster: tavi-window versagt – der Film läuft im Terminal";

} // namespace gfx
