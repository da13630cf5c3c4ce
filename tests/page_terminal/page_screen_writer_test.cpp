/*
 * Checks the screen writer by reading its escape sequences back into a small model terminal and
 * comparing cells, colours and cursor with the screen buffer. One writer and one terminal must
 * stay together through a test, because later frames carry just the differences from the frame
 * before. The count of characters written shows how much a frame repainted.
 */
#include "platform/page_terminal/page_screen_writer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A small reader of the writer's output, as the page's emulator reads it:
// cursor moves, colours, characters, cursor shown or hidden.
struct ShownTerminal {
    // The colour -1 stands for the terminal's default, so a cell written without a colour sequence
    // can be told from a coloured one.
    struct Shown {
        std::string character = " ";
        int foreground = -1;
        int background = -1;
    };
    std::vector<Shown> cells = std::vector<Shown>(80 * 25);
    int x = 0;
    int y = 0;
    int foreground = -1;
    int background = -1;
    bool cursorVisible = true;
    // Adds up over successive reads; a test sets it to 0 to measure a single frame.
    int written = 0;

    void read(const std::string& out) {
        for (std::size_t k = 0; k < out.size();) {
            if (out[k] == '\x1b') {
                // Skips Esc and the bracket behind it, so control starts at the first parameter.
                k = control(out, k + 2);
                continue;
            }
            std::size_t length = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character: "ö" is two bytes and "░"
            // three, yet each takes one cell.
            while (k + length < out.size() && (out[k + length] & 0xC0) == 0x80) {
                ++length;
            }
            // The model does not wrap. After column 79 x is 80, and the writer must send a cursor
            // move before the next character. A failure here returns from read alone, not from the
            // test.
            ASSERT_LT(x, 80) << "a character beyond the line";
            cells[static_cast<std::size_t>(y * 80 + x)] = {out.substr(k, length), foreground,
                                                           background};
            ++x;
            ++written;
            k += length;
        }
    }

    // Collects parameters up to the final letter and returns the index behind it. The sequence
    // must be complete, and a cursor move must carry both row and column, which count from 1 in
    // the output and from 0 here.
    std::size_t control(const std::string& out, std::size_t k) {
        std::string parameters;
        while (!std::isalpha(static_cast<unsigned char>(out[k]))) {
            parameters += out[k++];
        }
        const char final = out[k];
        if (final == 'H') {
            const auto semicolon = parameters.find(';');
            y = std::stoi(parameters.substr(0, semicolon)) - 1;
            x = std::stoi(parameters.substr(semicolon + 1)) - 1;
        } else if (final == 'm') {
            sgr(parameters);
        } else if (parameters == "?25") {
            cursorVisible = final == 'h';
        }
        return k + 1;
    }

    // Applies the numbers from left to right, so a 0 resets the colours before those behind it are
    // set: "0;93;44" gives 93 on 44. The search for the last semicolon fails and is capped at the
    // length 7, so start becomes 8 and ends the loop. Each part must hold digits, as std::stoi
    // throws on an empty one.
    void sgr(const std::string& parameters) {
        std::size_t start = 0;
        while (start <= parameters.size()) {
            const std::size_t end = std::min(parameters.find(';', start), parameters.size());
            const int n = std::stoi(parameters.substr(start, end - start));
            if (n == 0) {
                foreground = background = -1;
            } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
                foreground = n;
            } else if ((n >= 40 && n <= 47) || (n >= 100 && n <= 107)) {
                background = n;
            }
            start = end + 1;
        }
    }

    const Shown& at(int cx, int cy) const { return cells[static_cast<std::size_t>(cy * 80 + cx)]; }
};

TEST(PageScreenWriter, FirstFrameWritesEveryCellInItsColours) {
    ScreenBuffer screen;
    screen.fill(Rect(0, 0, 80, 25), U'░', makeAttribute(1, 7));
    screen.putText(3, 4, "Größe", makeAttribute(14, 1));
    screen.put(79, 24, U'╝', makeAttribute(15, 12));
    PageScreenWriter writer;
    ShownTerminal terminal;
    terminal.read(writer.frame(screen));
    EXPECT_EQ(terminal.written, 80 * 25);
    EXPECT_EQ(terminal.at(0, 0).character, "░");
    // CGA blue on light grey is the emulator's blue (34) on white (47).
    EXPECT_EQ(terminal.at(0, 0).foreground, 34);
    EXPECT_EQ(terminal.at(0, 0).background, 47);
    EXPECT_EQ(terminal.at(4, 4).character, "r");
    EXPECT_EQ(terminal.at(5, 4).character, "ö");
    EXPECT_EQ(terminal.at(5, 4).foreground, 93); // yellow: bright brown
    EXPECT_EQ(terminal.at(5, 4).background, 44);
    EXPECT_EQ(terminal.at(79, 24).character, "╝");
    EXPECT_EQ(terminal.at(79, 24).foreground, 97);
    EXPECT_EQ(terminal.at(79, 24).background, 101);
}

TEST(PageScreenWriter, CgaColoursMapOntoTheEmulatorsOrder) {
    // CGA has blue in bit 0 and red in bit 2, the terminal the other way round. Colour 1 thus
    // becomes 34 and colour 6 becomes 33; from 8 on the bright range starts at 90, and a
    // background is its foreground number plus 10.
    const int expectedForeground[16] = {30, 34, 32, 36, 31, 35, 33, 37,
                                        90, 94, 92, 96, 91, 95, 93, 97};
    ScreenBuffer screen;
    for (int colour = 0; colour < 16; ++colour) {
        screen.put(colour, 0, U'x', makeAttribute(colour, 15 - colour));
    }
    PageScreenWriter writer;
    ShownTerminal terminal;
    terminal.read(writer.frame(screen));
    for (int colour = 0; colour < 16; ++colour) {
        EXPECT_EQ(terminal.at(colour, 0).foreground, expectedForeground[colour]) << colour;
        EXPECT_EQ(terminal.at(colour, 0).background, expectedForeground[15 - colour] + 10)
            << colour;
    }
}

TEST(PageScreenWriter, LaterFramesWriteOnlyWhatChangedUntilForgotten) {
    ScreenBuffer screen;
    PageScreenWriter writer;
    ShownTerminal terminal;
    terminal.read(writer.frame(screen));
    terminal.written = 0;
    terminal.read(writer.frame(screen));
    EXPECT_EQ(terminal.written, 0);

    screen.putText(10, 3, "ab", makeAttribute(0, 7));
    screen.put(40, 3, U'c', makeAttribute(7, 0)); // colour only changes nothing here
    screen.put(41, 3, U' ', makeAttribute(0, 2));
    terminal.read(writer.frame(screen));
    // Two letters, the c and the recoloured blank. A space counts as changed when its background
    // does, although its character is the same.
    EXPECT_EQ(terminal.written, 4);
    EXPECT_EQ(terminal.at(11, 3).character, "b");
    EXPECT_EQ(terminal.at(41, 3).background, 42);

    // After forget the writer can no longer rely on what the terminal shows, so an unchanged
    // screen is written in full.
    writer.forget();
    terminal.written = 0;
    terminal.read(writer.frame(screen));
    EXPECT_EQ(terminal.written, 80 * 25);
}

TEST(PageScreenWriter, CursorShownWhereTheScreenWantsIt) {
    ScreenBuffer screen;
    PageScreenWriter writer;
    ShownTerminal terminal;
    screen.cursorVisible = true;
    screen.cursor = Point{12, 7};
    terminal.read(writer.frame(screen));
    EXPECT_TRUE(terminal.cursorVisible);
    // Writing cells moves the cursor too, so its final place must be sent after them.
    EXPECT_EQ(terminal.x, 12);
    EXPECT_EQ(terminal.y, 7);
    screen.cursorVisible = false;
    terminal.read(writer.frame(screen));
    EXPECT_FALSE(terminal.cursorVisible);
}

// Mode 1000 reports button presses and releases, and 1006 selects the form beginning with \x1b[<
// that the input decoder reads. The ending also shows the cursor again, which a frame may have
// hidden.
TEST(PageScreenWriter, StartAsksForMouseReportsAndFinishEndsThem) {
    const std::string start = PageScreenWriter::start();
    EXPECT_NE(start.find("\x1b[?1000h"), std::string::npos);
    EXPECT_NE(start.find("\x1b[?1006h"), std::string::npos);
    const std::string finish = PageScreenWriter::finish();
    EXPECT_NE(finish.find("\x1b[?1000l"), std::string::npos);
    EXPECT_NE(finish.find("\x1b[?25h"), std::string::npos);
}

} // namespace
