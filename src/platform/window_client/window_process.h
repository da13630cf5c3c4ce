#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gfx {

// A started window process, or a test's stand-in for one.
class WindowProcess {
  public:
    virtual ~WindowProcess() = default;
    virtual int processId() const = 0;
    // Its wait status once it has ended, after waiting a short while for a
    // process that is ending; none if it still runs.
    virtual std::optional<int> endStatus() = 0;
    // Lets it end (its socket is closed by now): waits a short while, then
    // kills it; killNow kills it at once. Reaps it either way.
    virtual void finish(bool killNow) = 0;
};

struct WindowStart {
    enum class Outcome {
        started,
        noDisplay, // no display is named: no window is tried
        noProgram, // the window process's program is not there
        failed,    // it could not be started
    };
    Outcome outcome = Outcome::noDisplay;
    int socket = -1; // the program's end, when started
    std::unique_ptr<WindowProcess> process;
};

// Starts the window process on the shared picture's descriptor.
using WindowStarter = std::function<WindowStart(int pictureFd)>;

// The real window process (window_link/launch.h), the program at that
// path: started without a shell, its standard streams on /dev/null, in a
// session of its own (away from the terminal and its signals), with default
// signal handling and no descriptor of ours but its socket and the picture.
// Without a display named it is not started (noDisplay).
WindowStart startWindowProcess(const std::string& programPath, int pictureFd);
// The same in its mode for sound alone: no picture and no display needed;
// never noDisplay.
WindowStart startSoundProcess(const std::string& programPath);
// Whether a display is named (DISPLAY or WAYLAND_DISPLAY): without one no
// window process is started.
bool displayNamed();

// Starts the process for sound alone.
using SoundStarter = std::function<WindowStart()>;

// Starters of the real process at that path (see window_helper_path.h).
WindowStarter windowProcessStarter(std::string programPath);
SoundStarter soundProcessStarter(std::string programPath);

} // namespace gfx
