#pragma once

#include "platform/window_client/display_probe.h"
#include "platform/window_client/window_film_stats.h"
#include "platform/window_client/window_presenter.h"
#include "platform/window_client/window_process.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gfx {

// The window that the films of one run share: the window process with its
// shared picture, started by the first film of the run that asks for a
// window and kept between the films of the run, where it shows the last
// picture until the next film's first present. It ends with the run.
//
// Its process may be started ahead (prepare), between the runs: it loads
// but touches no display until a film wants the window, which then stands
// that much sooner.
//
// When the window cannot be had, goes away or stops answering, the run
// gives it up: the later films of that run go without a window and say why
// (the note), and the next run tries again. From run to run it remembers
// that the display was lost, until a window stands again, so that films in
// the terminal meanwhile say why.
class RunWindow {
  public:
    // Whether the display is still there (display_probe.h).
    using DisplayProbe = std::function<bool()>;

    // start: how its process is started; stats, if given, gets what each
    // film in the window measured; displayThere: how to tell a display that
    // went away from a window that was closed.
    explicit RunWindow(
        WindowStarter start, WindowFilmStats* stats = nullptr,
        DisplayProbe displayThere = [] { return gfx::displayThere(); });
    ~RunWindow();
    RunWindow(const RunWindow&) = delete;
    RunWindow& operator=(const RunWindow&) = delete;

    struct Opening {
        WindowPresenter* presenter = nullptr; // the window's; none: the film goes without
        bool displayNamed = true;             // false: no window tried, nothing to say
        std::string note;                     // without a window: why (may be empty)
    };
    // For a film entering graphics mode: the window of the run (started if
    // none stands yet), which starts the film's picture; or why there is none.
    Opening openForFilm();
    // Whether the window still serves, after anything the film did with it;
    // when it has gone, the run gives it up and this is the note that says why.
    std::optional<std::string> lossNote();
    // The film has left graphics mode: a window asked to close goes now, and
    // the rest of the run goes without it.
    void leaveFilm();
    // The run is over: the window closes, and the next run tries again.
    void endRun();
    // Starts the window process for the next film ahead, unless it stands
    // or the run goes without it; quietly, whatever becomes of it.
    void prepare();

  private:
    // A window process started ahead, with its socket and picture.
    struct Prepared {
        WindowStart started;
        windowlink::SharedPicture picture;
    };

    Opening start();
    std::optional<Prepared> takePrepared();
    std::string noteForRefusal() const;
    std::string noteForEnd();
    std::string noteForLoss();
    std::string giveUp(std::string note, bool killNow);
    void closeWindow(bool killNow);

    WindowStarter start_;
    WindowFilmStats* stats_;
    DisplayProbe displayThere_;
    std::unique_ptr<WindowProcess> process_;
    std::optional<WindowPresenter> presenter_;
    std::optional<Prepared> prepared_;
    std::optional<std::string> givenUp_; // the note of the run without its window
    bool displayLost_ = false;
};

// The notes of the film in the terminal when there is no window.
inline constexpr const char* displayLostNote =
    "Verbindung zum Bildschirm verloren – der Film läuft im Terminal weiter";
inline constexpr const char* windowClosedNote =
    "Grafikfenster geschlossen – der Film läuft im Terminal weiter";
inline constexpr const char* windowStoppedNote =
    "tavi-window antwortet nicht mehr – der Film läuft im Terminal weiter";
inline constexpr const char* noWindowProgramNote =
    "Kein Grafikfenster: tavi-window fehlt – der Film läuft im Terminal";
inline constexpr const char* noSdlNote =
    "Kein Grafikfenster: SDL2 fehlt – der Film läuft im Terminal";
inline constexpr const char* brokenWindowNote =
    "Kein Grafikfenster: tavi-window versagt – der Film läuft im Terminal";
inline constexpr const char* silentWindowNote =
    "Kein Grafikfenster: tavi-window antwortet nicht – der Film läuft im Terminal";

} // namespace gfx
