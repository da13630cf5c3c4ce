/*
 * Translates a curses button mask into press and release events through a table with one row per
 * button. The position is settled first, so a report outside the screen yields nothing, not even a
 * release.
 */
#include "platform/curses_backend/terminal_mouse.h"

#include "platform/terminal/curses_include.h"

namespace {

struct ButtonBits {
    int button;
    std::uint64_t pressed;
    std::uint64_t released;
    std::uint64_t clicked; // single, double and triple clicks
};

// Curses numbers the middle button 2 and the right one 3. The row order is also the order of
// events when one report carries several buttons.
constexpr ButtonBits buttonBits[] = {
    {leftButton, BUTTON1_PRESSED, BUTTON1_RELEASED,
     BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED},
    {rightButton, BUTTON3_PRESSED, BUTTON3_RELEASED,
     BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED},
    {middleButton, BUTTON2_PRESSED, BUTTON2_RELEASED,
     BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED},
};

} // namespace

std::vector<Event> decodeMouse(std::uint64_t buttonState, Point terminalCell,
                               const TerminalLayout& layout) {
    const std::optional<Point> where = layout.toScreen(terminalCell);
    if (!where) {
        return {};
    }
    std::vector<Event> events;
    for (const ButtonBits& bits : buttonBits) {
        // The clicked bits count in both tests, press first: BUTTON1_CLICKED alone gives
        // mouseDown, then mouseUp. A double click bit also gives just one such pair.
        if ((buttonState & (bits.pressed | bits.clicked)) != 0) {
            events.push_back(Event::mouse(EventKind::mouseDown, *where, bits.button));
        }
        if ((buttonState & (bits.released | bits.clicked)) != 0) {
            events.push_back(Event::mouse(EventKind::mouseUp, *where, bits.button));
        }
    }
    return events;
}
