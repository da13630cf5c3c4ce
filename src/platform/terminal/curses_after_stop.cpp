#include "platform/terminal/curses_after_stop.h"

#include "platform/terminal/curses_include.h"
#include "platform/terminal/terminal_signals.h"

namespace {
unsigned long stopsRepainted = 0;
} // namespace

bool repaintAfterStop() {
    const unsigned long stops = stopsSurvived();
    if (stops == stopsRepainted) {
        return false;
    }
    stopsRepainted = stops;
    clearok(curscr, TRUE);
    // Giving the terminal back showed the cursor; hide it again if curses
    // had it hidden (curses sends nothing for the state it believes in).
    const int before = curs_set(1);
    if (before != ERR && before != 1) {
        curs_set(before);
    }
    return true;
}
