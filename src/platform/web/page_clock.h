#pragma once

#include "platform/clock/clock.h"
#include "platform/clock/system_clock.h"

// The clock of the page: the system's time, and sleeps that give the browser
// its turn (under ASYNCIFY a wait returns to the browser's event loop), so
// that the page is drawn and its keys arrive while the program waits.
class PageClock final : public Clock {
  public:
    TimeOfDay timeOfDay() override { return system_.timeOfDay(); }
    std::int64_t nowMicros() override { return system_.nowMicros(); }
    // Sleeps on a timer until shortly before the deadline and waits the rest
    // in place: the browser's timers wake late by several milliseconds on a
    // busy machine, and a film would fall behind its time line.
    void sleepUntilMicros(std::int64_t deadline) override;

  private:
    SystemClock system_;
};
