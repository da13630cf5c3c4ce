// Opens the terminal backend, shows a known 80x25 screen and writes every
// event it decodes onto that screen, for the end-to-end test of the backend.
// Keys: q ends (exit code 0), c switches the cursor on and off, i makes the
// backend forget what it has shown; e calls exit(5) and ! throws an exception
// nobody catches, both with the backend still open.

#include "platform/curses_backend/terminal_backend.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>

namespace {

// The drawing functions below pass these three on: background to clear areas, frame for the border
// and the ordinary text, title for the caption in the border. Their second argument is the same,
// so they differ only in the first.
constexpr Attribute background = makeAttribute(7, 1);
constexpr Attribute frame = makeAttribute(15, 1);
constexpr Attribute title = makeAttribute(14, 1);
// Events take rows 7 to 20, between the heading in row 6 and the key help in row 23. A larger
// eventLines must still end above row 23.
constexpr int firstEventLine = 7;
constexpr int eventLines = 14;
const Point cursorCell{40, 23};

// The table is indexed by the numeric value of the key, so its order must follow the enumerators
// of Key: value 8 yields "right". A key added to the enumeration needs its name at the same
// position.
std::string keyName(Key key) {
    static const char* const names[] = {
        "none",  "printable", "enter", "escape", "tab", "shiftTab", "backspace", "left",
        "right", "up",        "down",  "home",   "end", "pageUp",   "pageDown",  "insert",
        "del",   "f1",        "f2",    "f3",     "f4",  "f5",       "f6",        "f7",
        "f8",    "f9",        "f10",   "f11",    "f12"};
    return names[static_cast<int>(key)];
}

// Turns an event into the text shown for it, such as "char 'x' alt", "key f1" or "mouseDown 12,5
// buttons 1".
std::string describe(const Event& event) {
    switch (event.kind) {
    case EventKind::keyDown: {
        std::string text = event.key == Key::printable
                               ? "char '" + encodeUtf8(event.character) + "'"
                               : "key " + keyName(event.key);
        return event.alt ? text + " alt" : text;
    }
    case EventKind::mouseDown:
    case EventKind::mouseUp:
        return std::string(event.kind == EventKind::mouseDown ? "mouseDown " : "mouseUp ") +
               std::to_string(event.where.x) + "," + std::to_string(event.where.y) + " buttons " +
               std::to_string(event.buttons);
    case EventKind::command:
        return "command " + std::to_string(event.command);
    case EventKind::quit:
        return "quit";
    case EventKind::nothing:
        break;
    }
    return "nothing";
}

// The order matters: the fill wipes the whole screen, and the caption overwrites part of the
// finished top edge. The caption has 16 characters, so starting in column 32 leaves 32 columns on
// either side.
void drawFrame(ScreenBuffer& screen) {
    screen.fill({0, 0, ScreenBuffer::width, ScreenBuffer::height}, U' ', background);
    for (int x = 1; x < ScreenBuffer::width - 1; ++x) {
        screen.put(x, 0, U'═', frame);
        screen.put(x, ScreenBuffer::height - 1, U'═', frame);
    }
    for (int y = 1; y < ScreenBuffer::height - 1; ++y) {
        screen.put(0, y, U'║', frame);
        screen.put(ScreenBuffer::width - 1, y, U'║', frame);
    }
    screen.put(0, 0, U'╔', frame);
    screen.put(ScreenBuffer::width - 1, 0, U'╗', frame);
    screen.put(0, ScreenBuffer::height - 1, U'╚', frame);
    screen.put(ScreenBuffer::width - 1, ScreenBuffer::height - 1, U'╝', frame);
    screen.putText(32, 0, " Terminal-Probe ", title);
}

void drawKnownScreen(ScreenBuffer& screen) {
    drawFrame(screen);
    screen.putText(2, 2, "Grüße aus Köln: Äpfel, Öl, Übermaß ─│┌┐└┘├┤ ░▒▓█ ■ (•) [X]", frame);
    screen.putText(2, 4, "Farben:", frame);
    for (int colour = 0; colour < 16; ++colour) {
        // Columns 10 to 25 show one hexadecimal digit per colour. The two arguments add up to 15,
        // an odd number, so they are never equal: colour 7 gives makeAttribute(8, 7).
        screen.put(10 + colour, 4, U"0123456789ABCDEF"[colour], makeAttribute(15 - colour, colour));
    }
    screen.putText(2, 6, "Ereignisse:", frame);
    screen.putText(2, 23, "Ende mit q, Cursor mit c, neu zeichnen mit i", frame);
}

void drawEvents(ScreenBuffer& screen, const std::deque<std::string>& events) {
    // Clears columns 2 to 78 and rows 7 to 20 first, because lines move up when the oldest is
    // dropped and a shorter text would leave the end of a longer one behind. The right border in
    // column 79 stays untouched.
    screen.fill({2, firstEventLine, ScreenBuffer::width - 1, firstEventLine + eventLines}, U' ',
                background);
    int y = firstEventLine;
    for (const std::string& line : events) {
        screen.putText(2, y++, line, frame);
    }
}

// Alt makes it a different input: Alt+q does not end the probe but is listed like other events.
// Upper case does not match either.
bool isPlainCharacter(const Event& event, char32_t c) {
    return event.kind == EventKind::keyDown && event.key == Key::printable &&
           event.character == c && !event.alt;
}

} // namespace

int main() {
    TerminalOpening opening = newTerminalBackend();
    if (!opening.backend) {
        std::fprintf(stderr, "%s\n", opening.error.c_str());
        return 1;
    }
    TerminalBackend& terminal = *opening.backend;
    ScreenBuffer screen;
    drawKnownScreen(screen);
    screen.cursor = cursorCell;
    terminal.flush(screen);

    std::deque<std::string> events;
    // The number keeps rising when old lines are dropped, so after 20 events the screen lists #7
    // to #20.
    for (int count = 1;; ++count) {
        const Event event = terminal.waitEvent();
        if (isPlainCharacter(event, U'q')) {
            // Returning destroys the local opening and what it owns, which the exit and the
            // exception below do not guarantee.
            return 0;
        }
        if (isPlainCharacter(event, U'c')) {
            // This changes only the buffer; the flush at the end of the same turn passes it on.
            // Like i, the key is then listed as an event too.
            screen.cursorVisible = !screen.cursorVisible;
        }
        if (isPlainCharacter(event, U'i')) {
            terminal.invalidate();
        }
        if (isPlainCharacter(event, U'e')) {
            // std::exit does not destroy the local objects of main, so any restoring of the
            // terminal has to happen without the destructor of opening.
            std::exit(5);
        }
        if (isPlainCharacter(event, U'!')) {
            throw std::runtime_error("probe: uncaught on purpose");
        }
        std::string line = "#";
        line += std::to_string(count);
        line += ' ';
        line += describe(event);
        events.push_back(line);
        // One line is added per turn, so removing one is enough to keep what drawEvents gets
        // within its 14 rows.
        if (events.size() > eventLines) {
            events.pop_front();
        }
        drawEvents(screen, events);
        terminal.flush(screen);
    }
}
