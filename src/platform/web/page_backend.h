#pragma once

#include "platform/page_terminal/page_screen_writer.h"
#include "platform/tui/backend.h"

#include <deque>
#include <vector>

// The 80x25 screen in the page's terminal emulator, which has exactly that
// size: the screen buffer written as control sequences, keys and mouse read
// from what the emulator reports. Waiting for input gives the browser its
// turn, so the page stays alive while a dialog waits.
class PageBackend final : public Backend {
  public:
    PageBackend();
    ~PageBackend() override;
    PageBackend(const PageBackend&) = delete;
    PageBackend& operator=(const PageBackend&) = delete;

    void flush(const ScreenBuffer& screen) override;
    Event waitEvent() override;
    std::optional<Event> pollEvent() override;
    void invalidate() override;
    // The events reported since the last read, without waiting; for a film
    // that reads keys while it plays.
    std::vector<Event> pollEvents();

  private:
    // Decodes what the terminal has reported; whether there was any.
    bool readInput();

    PageScreenWriter writer_;
    std::deque<Event> events_;
};
