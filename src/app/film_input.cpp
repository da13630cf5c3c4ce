#include "app/film_input.h"

#include "app/film_keys.h"
#include "platform/gfx/film_controls.h"
#include "platform/gfx/key_press.h"

#include <utility>

void routeFilmInput(Application& app, const Event& event) {
    if (auto command = filmCommandOf(event)) {
        gfx::commandFilm(*command);
        return;
    }
    app.putEvent(event);
}

void installFilmInput(Application& app, TerminalPoll pollTerminal) {
    gfx::setKeySink([&app](const gfx::KeyPress& key) { routeFilmInput(app, toKeyEvent(key)); });
    gfx::setFilmInputPoll([&app, poll = std::move(pollTerminal)] {
        for (const Event& event : poll()) {
            routeFilmInput(app, event);
        }
    });
}

void removeFilmInput() {
    gfx::setKeySink({});
    gfx::setFilmInputPoll({});
}
