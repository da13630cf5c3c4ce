/*
 * Splits events into film commands, which are returned, and the rest, which goes to the
 * application's queue; both keep their order.
 */
#include "app/film_input.h"

#include "app/film_keys.h"

std::vector<gfx::FilmCommand> routeFilmInput(Application& app, std::span<const Event> events,
                                             bool escapeEnds) {
    std::vector<gfx::FilmCommand> commands;
    for (const Event& event : events) {
        // Tested first because filmCommandOf has no entry for Esc, which otherwise goes to the
        // queue.
        if (escapeEnds && event.kind == EventKind::keyDown && event.key == Key::escape) {
            commands.push_back(gfx::FilmCommand::end);
        } else if (auto command = filmCommandOf(event)) {
            commands.push_back(*command);
        } else {
            app.putEvent(event);
        }
    }
    return commands;
}
