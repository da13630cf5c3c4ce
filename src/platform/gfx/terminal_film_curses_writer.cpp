/*
 * Writes film cells to the curses standard screen, which must be active while a writer lives.
 * Cells collect in curses' own buffer through put and reach the terminal at flush. The constructor
 * hides the cursor and keeps its former settings, which the destructor puts back.
 */
#include "platform/gfx/terminal_film_curses_writer.h"

#include "platform/terminal/curses_after_stop.h"
#include "platform/terminal/curses_colours.h"

#include <sys/ioctl.h>

namespace gfx {

TerminalFilmCursesWriter::TerminalFilmCursesWriter(int terminalFd)
    : terminalFd_(terminalFd), colourMode_(activeCursesColourMode()), cursorBefore_(curs_set(0)),
      leaveCursorBefore_(is_leaveok(stdscr)) {
    // Lets curses leave the cursor wherever an update ends, saving cursor moves.
    leaveok(stdscr, TRUE);
}

TerminalFilmCursesWriter::~TerminalFilmCursesWriter() {
    leaveok(stdscr, leaveCursorBefore_ ? TRUE : FALSE);
    // curs_set gave ERR if the terminal cannot change its cursor; then there is nothing to
    // restore.
    if (cursorBefore_ != ERR) {
        curs_set(cursorBefore_);
    }
}

TerminalSize TerminalFilmCursesWriter::size() {
    winsize terminal{};
    // Asks the terminal itself, so a new size is seen without waiting for a key read; a reported
    // size of zero is ignored.
    if (ioctl(terminalFd_, TIOCGWINSZ, &terminal) == 0 && terminal.ws_row > 0 &&
        terminal.ws_col > 0 && is_term_resized(terminal.ws_row, terminal.ws_col)) {
        resizeterm(terminal.ws_row, terminal.ws_col);
    }
    return {getmaxx(stdscr), getmaxy(stdscr)};
}

void TerminalFilmCursesWriter::clear() {
    // Unlike wclear, werase does not force a full repaint at the next refresh.
    werase(stdscr);
}

void TerminalFilmCursesWriter::put(int column, int line, const FilmCell& cell) {
    const CursesLook look =
        cursesLook(makeAttribute(cell.foreground, cell.background), colourMode_);
    const wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
    cchar_t shown{};
    setcchar(&shown, text, look.attributes, look.pair, nullptr);
    mvwadd_wch(stdscr, line, column, &shown);
}

void TerminalFilmCursesWriter::flush() {
    repaintAfterStop(); // after Ctrl+Z and fg the whole picture, not just what changed
    wrefresh(stdscr);
}

bool cursesActive() {
    // stdscr is null before curses starts, and isendwin is true after endwin until the next
    // refresh.
    return stdscr != nullptr && !isendwin();
}

std::unique_ptr<TerminalFilmWriter> newTerminalFilmCursesWriter(int terminalFd) {
    if (!cursesActive()) {
        return nullptr;
    }
    return std::make_unique<TerminalFilmCursesWriter>(terminalFd);
}

} // namespace gfx
