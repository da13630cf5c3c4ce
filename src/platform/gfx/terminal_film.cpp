/*
 * Registers a factory for the terminal film; whether curses is running is asked only when the
 * device calls its writer factory, not here.
 */
#include "platform/gfx/terminal_film.h"

#include "platform/gfx/device_choice.h"
#include "platform/gfx/terminal_film_curses_writer.h"
#include "platform/gfx/terminal_film_device.h"

#include <unistd.h>

namespace gfx {

void installTerminalFilm() {
    setWindowlessDevice([] {
        return std::make_unique<TerminalFilmDevice>(
            [] { return newTerminalFilmCursesWriter(STDOUT_FILENO); });
    });
}

} // namespace gfx
