/*
 * Opens the terminal, copies the options into the global film settings, runs the dialog's main
 * loop and closes the terminal again. A terminal that cannot be opened gives its error on stderr
 * and status 1.
 */
#include "app/dialog_program.h"

#include "app/film_devices.h"
#include "app/sort_app.h"
#include "model/film_settings.h"
#include "platform/curses_backend/terminal_backend.h"

#include <cstdio>
#include <unistd.h>

int runDialogProgram(const DialogOptions& options) {
    TerminalOpening terminal = newTerminalBackend();
    if (!terminal.backend) {
        std::fprintf(stderr, "%s\n", terminal.error.c_str());
        return 1;
    }
    resetFilmSettings();
    filmSettings.sound = options.sound;
    filmSettings.teaching = options.teaching;
    filmSettings.race = options.race;
    filmSettings.racePace = options.racePace;
    {
        // The stage's callbacks refer to devices and backend. This block destroys the app first
        // and then the devices, both before the backend is reset below.
        FilmDevices devices(STDOUT_FILENO);
        TerminalBackend& backend = *terminal.backend;
        FilmStage stage{.openDevice = devices.opener(),
                        .terminalFd = STDIN_FILENO,
                        .pollTerminal = [&backend] { return backend.pollEvents(); },
                        .endRun = [&devices] { devices.endRun(); },
                        .prepareRun = [&devices] { devices.prepareRun(); }};
        SortApp app(backend, std::move(stage), options.seed);
        app.mainLoop();
    }
    terminal.backend.reset();
    return 0;
}
