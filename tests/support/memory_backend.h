#pragma once

#include "platform/tui/backend.h"

#include <deque>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <variant>

// A backend for tests: a script of events goes in, the last flushed screen
// comes out. Checks can be put between the events of the script; each runs
// when the program asks for the event after it, so it sees the screen as
// the events before it left it. Once the script is used up every further
// request gets Esc, so any program loop ends, and these Esc are counted.
// Input typed while the program reads nothing (during a run) is buffered
// instead: pollEvent yields it, and waitEvent before the script.
//
// A check that never ran because the program stopped asking for events
// fails the test when the backend goes, unless the script says with
// mayEndHere() that the program may stop there: the checks after that mark
// need not run.
class MemoryBackend : public Backend {
  public:
    MemoryBackend() = default;
    ~MemoryBackend() override;
    MemoryBackend(const MemoryBackend&) = delete;
    MemoryBackend& operator=(const MemoryBackend&) = delete;

    // Script
    MemoryBackend& press(Key key, int times = 1);
    // Each character of the UTF-8 text as a printable key.
    MemoryBackend& type(std::string_view utf8);
    MemoryBackend& alt(char32_t letter);
    // A left click at a screen position: press and release.
    MemoryBackend& click(int x, int y);
    MemoryBackend& add(const Event& event);
    MemoryBackend& then(std::function<void()> check,
                        std::source_location where = std::source_location::current());
    // The program may stop asking for events here; what follows is optional.
    MemoryBackend& mayEndHere();
    // Input that has arrived but has not been read yet (call it from a check
    // or from whatever runs while the program is busy).
    void buffer(const Event& event, int times = 1);

    // Backend
    void flush(const ScreenBuffer& screen) override;
    Event waitEvent() override;
    std::optional<Event> pollEvent() override;
    void invalidate() override { ++invalidations_; }
    void showMouse() override { ++mouseShows_; }

    // Output
    const ScreenBuffer& screen() const { return screen_; }
    std::string line(int y) const { return screen_.lineText(y); }
    // The UTF-8 text of count cells from (x, y).
    std::string text(int x, int y, int count) const;
    Attribute attribute(int x, int y) const { return screen_.at(x, y).attribute; }
    char32_t character(int x, int y) const { return screen_.at(x, y).character; }

    int flushes() const { return flushes_; }
    int invalidations() const { return invalidations_; }
    int mouseShows() const { return mouseShows_; }
    // How many times the used-up script answered with Esc.
    int escapesAfterScript() const { return escapesAfterScript_; }
    bool scriptDone() const { return script_.empty(); }

  private:
    struct Check {
        std::function<void()> run;
        std::source_location where;
    };
    struct EndMark {};
    using Step = std::variant<Event, Check, EndMark>;

    std::deque<Step> script_;
    std::deque<Event> buffered_;
    ScreenBuffer screen_;
    int flushes_ = 0;
    int invalidations_ = 0;
    int mouseShows_ = 0;
    int escapesAfterScript_ = 0;
};
