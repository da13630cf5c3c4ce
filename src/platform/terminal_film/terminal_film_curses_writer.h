#pragma once

#include "platform/terminal_film/terminal_film_writer.h"

#include <memory>

enum class CursesColourMode;

namespace gfx {

// Writes the film's cells to the curses screen that the text backend has set
// up, in the backend's colour pairs. While it exists the cursor is hidden;
// it is given back as it was. It never reads input: the program reads the
// terminal's keys while the film plays (its host, film_host.h).
class TerminalFilmCursesWriter final : public TerminalFilmWriter {
  public:
    // terminalFd: the terminal curses writes to, asked for its size.
    explicit TerminalFilmCursesWriter(int terminalFd);
    ~TerminalFilmCursesWriter() override;
    TerminalFilmCursesWriter(const TerminalFilmCursesWriter&) = delete;
    TerminalFilmCursesWriter& operator=(const TerminalFilmCursesWriter&) = delete;

    // Follows a change of the terminal's size, told by SIGWINCH (the handler
    // of curses still runs): curses is resized and learns of it by a
    // KEY_RESIZE in its input, as after its own signal. The terminal is asked
    // for its size only after the signal.
    TerminalSize size() override;
    void clear() override;
    void put(int column, int line, const FilmCell& cell) override;
    void flush() override;

  private:
    int terminalFd_;
    CursesColourMode colourMode_;
    int cursorBefore_;
    bool leaveCursorBefore_;
};

// Whether a curses screen is set up and not ended, so that the writer can be used.
bool cursesActive();

// The writer for the running curses screen; nullptr when curses is not active.
std::unique_ptr<TerminalFilmWriter> newTerminalFilmCursesWriter(int terminalFd);

} // namespace gfx
