#include "app/film_keys.h"
#include "app/sort_app.h"
#include "platform/gfx/key_press.h"
#include "platform/gfx/terminal_film.h"
#include "platform/tui/terminal_backend.h"

#include <cstdio>

int main() {
    TerminalOpening terminal = newTerminalBackend();
    if (!terminal.backend) {
        std::fprintf(stderr, "%s\n", terminal.error.c_str());
        return 1;
    }
    gfx::installTerminalFilm();
    {
        SortApp app(*terminal.backend);
        gfx::setKeySink([&app](const gfx::KeyPress& key) { app.putEvent(toKeyEvent(key)); });
        app.mainLoop();
        gfx::setKeySink({});
    }
    terminal.backend.reset();
    return 0;
}
