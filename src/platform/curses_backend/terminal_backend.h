#pragma once

#include "platform/curses_backend/terminal_key_decoder.h"
#include "platform/curses_backend/terminal_layout.h"
#include "platform/curses_backend/terminal_shown_screen.h"
#include "platform/tui/backend.h"

#include <deque>
#include <memory>
#include <string>

struct screen; // curses' SCREEN
enum class CursesColourMode;

class TerminalBackend;

// The outcome of opening the terminal: the backend, or why there is none.
struct TerminalOpening {
    std::unique_ptr<TerminalBackend> backend;
    std::string error; // German message for the user when backend is empty
};

// Opens the terminal of standard input and output through ncursesw.
TerminalOpening newTerminalBackend();

// The 80x25 screen on a real terminal: centred in a larger one, replaced by a
// German message while the terminal is smaller (then Esc gives a quit event and
// other input is dropped); keys and mouse as events. Flow control is off
// while it exists; the destructor gives the terminal back as it was.
class TerminalBackend final : public Backend {
  public:
    explicit TerminalBackend(screen* terminal);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    void flush(const ScreenBuffer& screen) override;
    Event waitEvent() override;
    std::optional<Event> pollEvent() override;
    void invalidate() override;
    // The terminal's pointer never goes away; its reports are switched on
    // again in case whoever had the terminal switched them off.
    void showMouse() override;
    // The events typed since the last read, decoded as for waitEvent, without
    // waiting; for a film that reads keys while it plays. A change of the
    // terminal's size is taken in at the next wait or invalidation, when the
    // screen is the text screen's again.
    std::vector<Event> pollEvents();

  private:
    void enableMouse();
    // Reads one input and decodes it; without wait only what has arrived
    // already. Returns whether there was any.
    bool readInput(bool wait);
    void readMouse();
    void deliver(const std::vector<Event>& events);
    void resize();
    void drawScreen(const ScreenBuffer& screen);
    void placeCursor(const ScreenBuffer& screen);
    void showSmallMessage();
    void clearTerminal();
    void showCursor(bool shown);
    void handleReadError();

    screen* terminal_;
    CursesColourMode colourMode_;
    TerminalLayout layout_;
    TerminalKeyDecoder decoder_;
    TerminalShownScreen shown_;
    ScreenBuffer latest_; // the last screen flushed, to show again after a resize
    std::deque<Event> events_;
    int cursorShown_ = -1; // what curs_set was last given; -1 before the first call
    bool polling_ = false;
    bool resizePending_ = false;
};
