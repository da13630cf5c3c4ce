/*
 * Draws film cells into curses' stdscr, which reaches the terminal only on flush(). SIGWINCH
 * merely raises a flag in the handler; the next size() call does the resizing in ordinary code,
 * where curses may be called. The constructor saves the cursor, the leaveok setting and the signal
 * action, and the destructor puts them back.
 */
#include "platform/terminal_film/terminal_film_curses_writer.h"

#include "platform/terminal/curses_after_stop.h"
#include "platform/terminal/curses_colours.h"

#include <csignal>
#include <sys/ioctl.h>

namespace gfx {

namespace {
// Set by SIGWINCH while a writer lives; read and cleared by size().
volatile std::sig_atomic_t resized = 1;
// Room for one earlier action, so one writer may live at a time: a second would save noteResize
// here and the handler would call itself without end.
struct sigaction resizeBefore {};

extern "C" void noteResize(int signal, siginfo_t* info, void* context) {
    resized = 1;
    // The flag tells which handler member is valid; SIG_DFL and SIG_IGN are markers, not functions
    // to call.
    if ((resizeBefore.sa_flags & SA_SIGINFO) != 0) {
        resizeBefore.sa_sigaction(signal, info, context);
    } else if (resizeBefore.sa_handler != SIG_DFL && resizeBefore.sa_handler != SIG_IGN) {
        resizeBefore.sa_handler(signal);
    }
}

void watchResize() {
    struct sigaction action {};
    action.sa_sigaction = noteResize;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    // Makes the first size() ask the terminal even though no signal has come.
    resized = 1;
    sigaction(SIGWINCH, &action, &resizeBefore);
}

void unwatchResize() {
    sigaction(SIGWINCH, &resizeBefore, nullptr);
}
} // namespace

TerminalFilmCursesWriter::TerminalFilmCursesWriter(int terminalFd)
    : terminalFd_(terminalFd), colourMode_(activeCursesColourMode()), cursorBefore_(curs_set(0)),
      leaveCursorBefore_(is_leaveok(stdscr)) {
    leaveok(stdscr, TRUE);
    watchResize();
}

TerminalFilmCursesWriter::~TerminalFilmCursesWriter() {
    unwatchResize();
    leaveok(stdscr, leaveCursorBefore_ ? TRUE : FALSE);
    // ERR means the terminal cannot change its cursor, so there is no state to give back.
    if (cursorBefore_ != ERR) {
        curs_set(cursorBefore_);
    }
}

TerminalSize TerminalFilmCursesWriter::size() {
    if (resized == 0) {
        return {getmaxx(stdscr), getmaxy(stdscr)};
    }
    // Cleared before asking: a resize during the query raises it again for the next call.
    resized = 0;
    winsize terminal{};
    if (ioctl(terminalFd_, TIOCGWINSZ, &terminal) == 0 && terminal.ws_row > 0 &&
        terminal.ws_col > 0 && is_term_resized(terminal.ws_row, terminal.ws_col)) {
        resizeterm(terminal.ws_row, terminal.ws_col);
    }
    return {getmaxx(stdscr), getmaxy(stdscr)};
}

void TerminalFilmCursesWriter::clear() {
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
    return stdscr != nullptr && !isendwin();
}

std::unique_ptr<TerminalFilmWriter> newTerminalFilmCursesWriter(int terminalFd) {
    if (!cursesActive()) {
        return nullptr;
    }
    return std::make_unique<TerminalFilmCursesWriter>(terminalFd);
}

} // namespace gfx
