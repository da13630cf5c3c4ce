#include "platform/page_terminal/page_screen_writer.h"

#include "platform/text/utf8.h"

namespace {
// The SGR colour number of a palette index (CGA order: 0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8..15 bright);
// base is 30 for the foreground and 40 for the background.
int sgrColour(int paletteIndex, int base) {
    constexpr int ansiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int bright = (paletteIndex & 8) != 0 ? 60 : 0;
    return base + bright + ansiOrder[paletteIndex & 7];
}

void appendAttribute(std::string& out, Attribute attribute) {
    out += "\x1b[0;" + std::to_string(sgrColour(attribute & 0x0F, 30)) + ';' +
           std::to_string(sgrColour(attribute >> 4, 40)) + 'm';
}

void appendMove(std::string& out, int x, int y) {
    out += "\x1b[" + std::to_string(y + 1) + ';' + std::to_string(x + 1) + 'H';
}

bool differs(const std::optional<ScreenBuffer>& shown, const ScreenBuffer& screen, int x, int y) {
    return !shown || !(shown->at(x, y) == screen.at(x, y));
}

// The cells of one line that changed, each run written after one move; the
// colour is set only where it changes. The last column of the last line is
// written like any other: the emulator wraps no further than the cell.
void appendLine(std::string& out, const std::optional<ScreenBuffer>& shown,
                const ScreenBuffer& screen, int y, std::optional<Attribute>& current) {
    bool inRun = false;
    for (int x = 0; x < ScreenBuffer::width; ++x) {
        if (!differs(shown, screen, x, y)) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            appendMove(out, x, y);
            inRun = true;
        }
        const Cell& cell = screen.at(x, y);
        if (current != cell.attribute) {
            appendAttribute(out, cell.attribute);
            current = cell.attribute;
        }
        out += encodeUtf8(cell.character);
    }
}

void appendCursor(std::string& out, const ScreenBuffer& screen) {
    if (screen.cursorVisible) {
        appendMove(out, screen.cursor.x, screen.cursor.y);
        out += "\x1b[?25h";
    } else {
        out += "\x1b[?25l";
    }
}
} // namespace

std::string PageScreenWriter::start() {
    // Mouse presses and releases (1000) in the SGR form (1006), the cursor
    // keys as "Esc [ A" (?1l), no wrap at the last column (?7l), cleared.
    return "\x1b[?1000h\x1b[?1006h\x1b[?1l\x1b[?7l\x1b[0m\x1b[2J";
}

std::string PageScreenWriter::finish() {
    return "\x1b[?1006l\x1b[?1000l\x1b[?7h\x1b[0m\x1b[2J\x1b[H\x1b[?25h";
}

std::string PageScreenWriter::frame(const ScreenBuffer& screen) {
    std::string out = "\x1b[?25l";
    std::optional<Attribute> current;
    for (int y = 0; y < ScreenBuffer::height; ++y) {
        appendLine(out, shown_, screen, y, current);
    }
    appendCursor(out, screen);
    shown_ = screen;
    return out;
}
