/*
 * Checks the strings that switch a terminal into and out of full-screen use. They are composed
 * from separate capabilities with padding marks removed, first from made-up capabilities that make
 * the order readable, then from real terminal descriptions that curses loads on a pseudo terminal.
 */
#include "platform/terminal/curses_include.h"
#include "platform/terminal/terminal_sequences.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace {

TEST(TerminalSequencesTest, PaddingIsDroppedAndEverythingElseKept) {
    // A padding mark runs from $< to the closing >, and may hold a fraction or the signs * and /.
    // A dollar sign alone, or a mark that is never closed, is ordinary text and stays.
    const struct {
        std::string capability;
        std::string expected;
    } cases[] = {
        {"\033[H\033[J$<50>", "\033[H\033[J"},
        {"\033[m\017$<2>", "\033[m\017"},
        {"$<5*/>\033[2J$<1.5>x", "\033[2Jx"},
        {"cost $5 and $<unfinished", "cost $5 and $<unfinished"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withoutPadding(c.capability), c.expected) << c.capability;
    }
}

// Readable tokens instead of escape codes, so the order shows in a failed comparison. Two of them
// carry padding, to show that composing strips it.
TerminalCapabilities everyCapability() {
    TerminalCapabilities c;
    c.exitAttributes = "<sgr0>";
    c.mouseOn = "<mouse on>";
    c.mouseOff = "<mouse off>";
    c.keypadTransmit = "<smkx>";
    c.keypadLocal = "<rmkx$<2>>";
    c.cursorNormal = "<cnorm>";
    c.enterAlternate = "<smcup>";
    c.exitAlternate = "<rmcup>";
    c.clearScreen = "<clear$<50>>";
    return c;
}

TEST(TerminalSequencesTest, LeavingTurnsEverythingOffAndLeavesTheAlternateScreenLast) {
    const TerminalSequences s = composeTerminalSequences(everyCapability());
    EXPECT_TRUE(s.alternateScreen);
    EXPECT_EQ(s.leave, "<sgr0><mouse off><rmkx><cnorm><rmcup>");
    EXPECT_EQ(s.enter, "<smcup><smkx><mouse on>");
    EXPECT_EQ(s.clearAfterEndwin, "");
}

TEST(TerminalSequencesTest, WithoutAnAlternateScreenLeavingClearsTheScreen) {
    // Losing either half of the pair is enough: one pass removes the enter string, the other the
    // exit string, and both must fall back to clearing.
    for (bool withEnter : {false, true}) {
        TerminalCapabilities c = everyCapability();
        (withEnter ? c.exitAlternate : c.enterAlternate).clear();
        c.mouseOn.clear();
        c.mouseOff.clear();
        c.cursorNormal.clear();
        const TerminalSequences s = composeTerminalSequences(c);
        EXPECT_FALSE(s.alternateScreen) << withEnter;
        EXPECT_EQ(s.leave, "<sgr0><rmkx><clear>") << withEnter;
        EXPECT_EQ(s.enter, "<smkx>") << withEnter;
        EXPECT_EQ(s.clearAfterEndwin, "<clear>") << withEnter;
    }
}

// The sequences of real terminal descriptions, read through curses on a
// pseudo terminal.
TerminalSequences sequencesOf(const char* terminalType) {
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "no pseudo terminal";
        return {};
    }
    // The stream gets its own duplicate of the descriptor, so fclose() and close(slave) each close
    // a different one.
    FILE* output = fdopen(dup(slave), "r+");
    screen* terminal = newterm(terminalType, output, output);
    TerminalSequences sequences;
    if (terminal != nullptr) {
        // The capabilities are read from the current terminal, so this one is made current first
        // and they are read before delscreen() frees it.
        set_term(terminal);
        sequences = composeTerminalSequences(cursesCapabilities());
        endwin();
        delscreen(terminal);
    } else {
        ADD_FAILURE() << "no terminal description " << terminalType;
    }
    // Closed only after endwin(), which still writes to this stream.
    fclose(output);
    close(slave);
    close(master);
    return sequences;
}

TEST(TerminalSequencesTest, RealDescriptionsGiveTheirOwnStrings) {
    const struct {
        const char* terminal;
        std::string leave;
        std::string enter;
    } cases[] = {
        {"xterm-256color",
         "\033(B\033[m\033[?1006;1000l\033[?1l\033>\033[?12l\033[?25h\033[?1049l\033[23;0;0t",
         "\033[?1049h\033[22;0;0t\033[?1h\033=\033[?1006;1000h"},
        // No XM: the mouse as curses switches it for a terminal that reports it.
        {"tmux-256color", "\033[m\017\033[?1000l\033[?1l\033>\033[34h\033[?25h\033[?1049l",
         "\033[?1049h\033[?1h\033=\033[?1000h"},
        // No alternate screen, no mouse, no cursor visibility; padding dropped.
        {"vt100", "\033[m\017\033[?1l\033>\033[H\033[J", "\033[?1h\033="},
        {"ansi", "\033[0;10m\033[H\033[J", ""},
    };
    for (const auto& c : cases) {
        const TerminalSequences s = sequencesOf(c.terminal);
        EXPECT_EQ(s.leave, c.leave) << c.terminal;
        EXPECT_EQ(s.enter, c.enter) << c.terminal;
        // Clearing after endwin is wanted exactly when there is no alternate screen to leave.
        EXPECT_EQ(s.alternateScreen, s.clearAfterEndwin.empty()) << c.terminal;
    }
}

} // namespace
