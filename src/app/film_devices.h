#pragma once

#include "platform/film/film.h"
#include "platform/window_client/run_window.h"

#include <string>

// The devices of the program's films: a window when a display is named,
// else (or when the window cannot be had) the film in the terminal while
// the dialogs run on one, else headless. The films of one run share the
// window, which endRun closes. The window process of the next run is
// started ahead (at the start and after every run's results, prepareRun),
// so that its first film's window stands sooner. Lives for the program run, as it remembers a
// lost display for the runs after.
class FilmDevices {
  public:
    // terminalFd: the terminal curses writes to, asked for its size;
    // windowProgram: the window process's program (empty: the program's
    // private part, looked for at every start); windowStats, if given, gets
    // what each film in a window measured (for benchmarks).
    explicit FilmDevices(int terminalFd, std::string windowProgram = {},
                         gfx::WindowFilmStats* windowStats = nullptr);
    FilmDevices(const FilmDevices&) = delete;
    FilmDevices& operator=(const FilmDevices&) = delete;

    // Opens the device of one film.
    gfx::DeviceOpener opener();
    // The films of the run are over: its window closes.
    void endRun();
    // The next run's window process starts ahead (it is already when the
    // program starts).
    void prepareRun();

  private:
    std::string windowProgram() const;
    std::unique_ptr<gfx::Device> openWindowless(const gfx::FrameBuffer& buffer) const;

    std::string windowProgram_;
    int terminalFd_;
    gfx::RunWindow window_;
};
