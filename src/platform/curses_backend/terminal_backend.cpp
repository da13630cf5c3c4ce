#include "platform/curses_backend/terminal_backend.h"

#include "platform/curses_backend/terminal_glyph.h"
#include "platform/curses_backend/terminal_locale.h"
#include "platform/curses_backend/terminal_mouse.h"
#include "platform/curses_backend/terminal_restore.h"
#include "platform/curses_backend/terminal_small_message.h"
#include "platform/terminal/curses_after_stop.h"
#include "platform/terminal/curses_colours.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

// Long enough for the rest of an escape sequence, short enough that Esc
// reacts at once.
constexpr int escapeDelayMs = 25;
// The terminal around the screen and the small-terminal message.
constexpr Attribute surroundAttribute = makeAttribute(7, 0);

std::string unusableTerminal(const std::string& reason) {
    return "tavi kann das Terminal nicht benutzen: " + reason;
}

bool canAddressCursor() {
    const char* cursorAddress = tigetstr("cup");
    return cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
}

cchar_t cursesCell(wchar_t glyph, Attribute attribute, CursesColourMode mode) {
    const CursesLook look = cursesLook(attribute, mode);
    const wchar_t text[2] = {glyph, L'\0'};
    cchar_t cell{};
    setcchar(&cell, text, look.attributes, look.pair, nullptr);
    return cell;
}

// Home and End as tmux, the Linux console and rxvt send them, whatever the
// terminal description says; curses learns those it does not know yet.
void learnCommonKeySequences() {
    struct KeySequence {
        const char* sequence;
        int key;
    };
    static constexpr KeySequence sequences[] = {
        {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
        {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},
    };
    for (const KeySequence& s : sequences) {
        if (key_defined(s.sequence) == 0) {
            define_key(s.sequence, s.key);
        }
    }
}

// With flow control on, Ctrl+S freezes the display while keys still act.
// Off while the program runs; curses takes it into its program modes, which
// its later mode changes start from. Switching it off also starts the output
// again if a Ctrl+S typed before has stopped it.
void switchOffFlowControl() {
    termios modes{};
    if (tcgetattr(STDOUT_FILENO, &modes) != 0) {
        return;
    }
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    tcsetattr(STDOUT_FILENO, TCSANOW, &modes);
    def_prog_mode();
}

bool isPlainEscape(const Event& event) {
    return event.kind == EventKind::keyDown && event.key == Key::escape && !event.alt;
}

} // namespace

TerminalOpening newTerminalBackend() {
    useUtf8Locale();
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        return {nullptr,
                "tavi braucht ein Terminal: Ein- und Ausgabe dürfen nicht umgeleitet sein."};
    }
    const char* variable = std::getenv("TERM");
    const std::string name = variable != nullptr ? variable : "";
    if (name.empty()) {
        return {nullptr, unusableTerminal("Die Umgebungsvariable TERM ist nicht gesetzt.")};
    }
    // Curses changes the modes as it starts: the shell's are taken before.
    guardTerminal(STDOUT_FILENO);
    screen* terminal = newterm(name.c_str(), stdout, stdin);
    if (terminal == nullptr) {
        disarmTerminalRestore();
        return {nullptr, unusableTerminal("Der Terminaltyp TERM=„" + name + "“ ist unbekannt.")};
    }
    if (!canAddressCursor()) {
        endwin();
        disarmTerminalRestore();
        delscreen(terminal);
        return {nullptr, unusableTerminal("Der Terminaltyp TERM=„" + name +
                                          "“ kann den Cursor nicht frei setzen.")};
    }
    return {std::make_unique<TerminalBackend>(terminal), {}};
}

TerminalBackend::TerminalBackend(screen* terminal) : terminal_(terminal) {
    set_term(terminal_);
    switchOffFlowControl(); // before curses writes anything: a stopped output would hold it
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // The program's modes are set, and curses has written nothing yet: from
    // here on a signal leaves its screen too, and a continue sets these modes.
    armTerminalRestore();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    learnCommonKeySequences();
    set_escdelay(escapeDelayMs);
    enableMouse();
    colourMode_ = startCursesColours();
    const cchar_t blank = cursesCell(L' ', surroundAttribute, colourMode_);
    wbkgrndset(stdscr, &blank);
    showCursor(false);
    layout_ = TerminalLayout(getmaxx(stdscr), getmaxy(stdscr));
    clearTerminal();
    if (!layout_.fits()) {
        showSmallMessage();
    }
    wrefresh(stdscr);
}

TerminalBackend::~TerminalBackend() {
    set_term(terminal_);
    leaveCursesTerminal();
    delscreen(terminal_);
}

void TerminalBackend::flush(const ScreenBuffer& screen) {
    latest_ = screen;
    if (!layout_.fits()) {
        return; // the message stays until the terminal is large enough
    }
    drawScreen(screen);
    repaintAfterStop();
    wrefresh(stdscr);
}

void TerminalBackend::invalidate() {
    if (std::exchange(resizePending_, false)) {
        layout_ = TerminalLayout(getmaxx(stdscr), getmaxy(stdscr));
    }
    // Curses' own picture of the terminal is wrong as well: repaint it all.
    clearok(curscr, TRUE);
    clearTerminal();
    if (layout_.fits()) {
        drawScreen(latest_);
    } else {
        showSmallMessage();
    }
}

void TerminalBackend::showMouse() {
    enableMouse();
}

void TerminalBackend::enableMouse() {
    // Presses and releases as they happen: clicks are built from them.
    mousemask(ALL_MOUSE_EVENTS, nullptr);
    mouseinterval(0);
}

Event TerminalBackend::waitEvent() {
    if (std::exchange(resizePending_, false)) {
        resize();
    }
    while (events_.empty()) {
        readInput(true);
    }
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

std::vector<Event> TerminalBackend::pollEvents() {
    polling_ = true;
    while (readInput(false)) {
    }
    polling_ = false;
    std::vector<Event> events(events_.begin(), events_.end());
    events_.clear();
    return events;
}

std::optional<Event> TerminalBackend::pollEvent() {
    while (events_.empty() && readInput(false)) {
    }
    if (events_.empty()) {
        return std::nullopt;
    }
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

bool TerminalBackend::readInput(bool wait) {
    // A stop interrupts the read: the screen comes back before the next one.
    if (repaintAfterStop()) {
        wrefresh(stdscr);
    }
    // After an Esc curses has already waited for the rest of a sequence:
    // whatever belongs to it is there at once.
    const bool followUp = decoder_.waiting();
    wtimeout(stdscr, followUp || !wait ? 0 : -1);
    wint_t code = 0;
    const int status = wget_wch(stdscr, &code);
    if (status == ERR) {
        if (followUp) {
            deliver(decoder_.idle());
            return true;
        }
        if (wait) {
            handleReadError();
        }
        return false;
    }
    const KeyInput input{status == KEY_CODE_YES, static_cast<int>(code)};
    if (input.isKeyCode && (input.code == KEY_RESIZE || input.code == KEY_MOUSE)) {
        deliver(decoder_.idle());
        if (input.code == KEY_MOUSE) {
            readMouse();
        } else if (polling_) {
            resizePending_ = true; // the film has the terminal now
        } else {
            resize();
        }
        return true;
    }
    deliver(decoder_.feed(input));
    return true;
}

void TerminalBackend::readMouse() {
    MEVENT report{};
    if (getmouse(&report) != OK) {
        return;
    }
    deliver(decodeMouse(report.bstate, {report.x, report.y}, layout_));
}

// While the terminal is too small nothing of the screen is visible and input
// would act blindly; only Esc works, and ends the program as the message says.
void TerminalBackend::deliver(const std::vector<Event>& events) {
    for (const Event& event : events) {
        if (layout_.fits()) {
            events_.push_back(event);
        } else if (isPlainEscape(event)) {
            events_.push_back(Event::quit());
        }
    }
}

void TerminalBackend::handleReadError() {
    // A read fails when it does not wait and nothing was typed, when a signal
    // interrupted it (read again) or when the terminal is gone. Then end as on
    // a hang-up instead of spinning.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || (input.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0) {
        return;
    }
    std::raise(SIGHUP);
    std::exit(EXIT_FAILURE); // SIGHUP is ignored: end anyway, there is no terminal
}

void TerminalBackend::resize() {
    layout_ = TerminalLayout(getmaxx(stdscr), getmaxy(stdscr));
    clearTerminal();
    if (layout_.fits()) {
        drawScreen(latest_);
    } else {
        showSmallMessage();
    }
    wrefresh(stdscr);
}

void TerminalBackend::drawScreen(const ScreenBuffer& screen) {
    for (const CellRun& run : shown_.update(screen)) {
        const Point start = layout_.toTerminal({run.x, run.y});
        for (int i = 0; i < run.length; ++i) {
            const Cell& cell = screen.at(run.x + i, run.y);
            const cchar_t shown =
                cursesCell(terminalGlyph(cell.character), cell.attribute, colourMode_);
            mvwadd_wch(stdscr, start.y, start.x + i, &shown);
        }
    }
    placeCursor(screen);
}

void TerminalBackend::placeCursor(const ScreenBuffer& screen) {
    const bool wanted =
        screen.cursorVisible &&
        Rect(0, 0, ScreenBuffer::width, ScreenBuffer::height).contains(screen.cursor);
    if (wanted) {
        const Point at = layout_.toTerminal(screen.cursor);
        wmove(stdscr, at.y, at.x);
    }
    showCursor(wanted);
}

void TerminalBackend::showCursor(bool shown) {
    leaveok(stdscr, shown ? FALSE : TRUE);
    if (cursorShown_ != static_cast<int>(shown)) {
        curs_set(shown ? 1 : 0);
        cursorShown_ = static_cast<int>(shown);
    }
}

void TerminalBackend::showSmallMessage() {
    showCursor(false);
    for (const PlacedText& line : smallTerminalMessage(layout_.columns(), layout_.lines())) {
        int x = line.at.x;
        for (char32_t c : decodeUtf8(line.text)) {
            const cchar_t shown = cursesCell(terminalGlyph(c), surroundAttribute, colourMode_);
            mvwadd_wch(stdscr, line.at.y, x++, &shown);
        }
    }
}

void TerminalBackend::clearTerminal() {
    werase(stdscr);
    shown_.invalidate();
}
