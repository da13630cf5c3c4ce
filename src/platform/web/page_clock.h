#pragma once

#include "platform/clock/clock.h"
#include "platform/clock/system_clock.h"

// The clock of the page: the system's time, and sleeps that give the browser
// its turn (emscripten_sleep under ASYNCIFY), so that the page is drawn and
// its keys arrive while the program waits.
class PageClock final : public Clock {
  public:
    TimeOfDay timeOfDay() override { return system_.timeOfDay(); }
    std::int64_t nowMicros() override { return system_.nowMicros(); }
    // Gives the browser its turn until shortly before the deadline and waits
    // the rest in place: the browser's timers wake late by a few
    // milliseconds, which would add up over a film's many short waits.
    void sleepUntilMicros(std::int64_t deadline) override;

  private:
    SystemClock system_;
};

// Gives the browser one turn (its drawing and its input), however short.
void yieldToPage();
