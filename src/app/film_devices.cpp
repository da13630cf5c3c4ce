/*
 * Opens a film's device by trying a window, then the terminal, then the headless device, and takes
 * the first that opens. The callbacks made here capture this, so the object has to outlive the
 * opener and the devices that use them.
 */
#include "app/film_devices.h"

#include "platform/display/headless_device.h"
#include "platform/terminal_film/terminal_film_curses_writer.h"
#include "platform/terminal_film/terminal_film_device.h"
#include "platform/window_client/sound_link.h"
#include "platform/window_client/window_device.h"
#include "platform/window_client/window_helper_path.h"
#include "platform/window_client/window_process.h"

namespace {
// Returns the device only once it is open; one that fails to open is destroyed here, and nullptr
// tells the caller to try the next.
std::unique_ptr<gfx::Device> opened(std::unique_ptr<gfx::Device> device,
                                    const gfx::FrameBuffer& buffer) {
    if (device && device->open(buffer)) {
        return device;
    }
    return nullptr;
}
} // namespace

FilmDevices::FilmDevices(int terminalFd, std::string windowProgram,
                         gfx::WindowFilmStats* windowStats)
    : windowProgram_(std::move(windowProgram)), terminalFd_(terminalFd),
      window_(
          [this](int pictureFd) {
              // The this-> is needed because the constructor's parameter of the same name hides
              // the method.
              return gfx::startWindowProcess(this->windowProgram(), pictureFd);
          },
          windowStats) {
    prepareRun();
}

void FilmDevices::endRun() {
    window_.endRun();
}

// Without a display named there is no window to start ahead (nor its
// picture to make).
void FilmDevices::prepareRun() {
    if (gfx::displayNamed()) {
        window_.prepare();
    }
}

std::string FilmDevices::windowProgram() const {
    return windowProgram_.empty() ? gfx::windowHelperPath() : windowProgram_;
}

gfx::DeviceOpener FilmDevices::opener() {
    return [this](const gfx::FrameBuffer& buffer) {
        // The window device gets openWindowless as its own fallback; a failure of its open is
        // handled separately below.
        auto window = std::make_unique<gfx::WindowDevice>(
            window_, [this](const gfx::FrameBuffer& fallback) { return openWindowless(fallback); });
        if (auto shown = opened(std::move(window), buffer)) {
            return shown;
        }
        return openWindowless(buffer);
    };
}

// The film in the terminal, its tones through the window process in its
// mode for sound alone; headless when the dialogs run on no terminal.
std::unique_ptr<gfx::Device> FilmDevices::openWindowless(const gfx::FrameBuffer& buffer) const {
    // The local copy lets the writer's callback hold the number itself instead of this.
    const int terminalFd = terminalFd_;
    auto terminal = std::make_unique<gfx::TerminalFilmDevice>(
        [terminalFd] { return gfx::newTerminalFilmCursesWriter(terminalFd); },
        std::make_unique<gfx::SoundLink>(gfx::soundProcessStarter(windowProgram())));
    if (auto shown = opened(std::move(terminal), buffer)) {
        return shown;
    }
    return opened(std::make_unique<gfx::HeadlessDevice>(), buffer);
}
