#include "app/dialog_program.h"

#include "app/film_input.h"
#include "app/sort_app.h"
#include "platform/curses_backend/terminal_backend.h"
#include "platform/gfx/film_sound.h"
#include "platform/gfx/terminal_film.h"

#include <cstdio>

int runDialogProgram(const DialogOptions& options) {
    TerminalOpening terminal = newTerminalBackend();
    if (!terminal.backend) {
        std::fprintf(stderr, "%s\n", terminal.error.c_str());
        return 1;
    }
    gfx::installTerminalFilm();
    gfx::setSoundOn(options.sound);
    {
        SortApp app(*terminal.backend);
        TerminalBackend& backend = *terminal.backend;
        installFilmInput(app, [&backend] { return backend.pollEvents(); });
        app.mainLoop();
        removeFilmInput();
    }
    terminal.backend.reset();
    return 0;
}
