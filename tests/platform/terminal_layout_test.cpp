/*
 * Checks where an 80x25 screen sits inside a larger terminal and how mouse input is carried over
 * to it. The layout centres the screen and converts cells in both directions; the mouse decoder
 * uses that conversion, so input outside the screen, or in a terminal too small for it, yields no
 * event.
 */
#include "platform/curses_backend/terminal_layout.h"
#include "platform/curses_backend/terminal_mouse.h"
#include "platform/terminal/curses_include.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct LayoutCase {
    int columns;
    int lines;
    bool fits;
    Point origin;
};

TEST(TerminalLayoutTest, CentresTheScreenRoundingDown) {
    // Half of the spare space goes to the left and top, rounded down: 81 columns give 0, 82 give
    // 1, and 100x40 gives 20 / 2 = 10 and 15 / 2 = 7. One line or column short is enough not to
    // fit.
    const LayoutCase cases[] = {
        {80, 25, true, {0, 0}},   {81, 26, true, {0, 0}},    {82, 27, true, {1, 1}},
        {100, 40, true, {10, 7}}, {200, 60, true, {60, 17}}, {79, 25, false, {}},
        {80, 24, false, {}},      {60, 20, false, {}},       {0, 0, false, {}},
    };
    for (const LayoutCase& c : cases) {
        const TerminalLayout layout(c.columns, c.lines);
        EXPECT_EQ(layout.fits(), c.fits) << c.columns << "x" << c.lines;
        // The origin is compared only when the screen fits; the other rows leave it at its
        // default.
        if (c.fits) {
            EXPECT_EQ(layout.origin(), c.origin) << c.columns << "x" << c.lines;
        }
    }
}

TEST(TerminalLayoutTest, TranslatesTerminalCellsToScreenCellsInsideTheScreenOnly) {
    const TerminalLayout layout(100, 40); // screen at (10, 7)..(89, 31)
    // The cases take the first and last screen cells and then cells one step beyond each edge,
    // such as column 90 after the last one, 89.
    struct {
        Point terminal;
        std::optional<Point> screen;
    } const cases[] = {
        {{10, 7}, Point{0, 0}},   {{89, 31}, Point{79, 24}}, {{15, 10}, Point{5, 3}},
        {{9, 7}, std::nullopt},   {{10, 6}, std::nullopt},   {{90, 31}, std::nullopt},
        {{89, 32}, std::nullopt}, {{0, 0}, std::nullopt},    {{99, 39}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layout.toScreen(c.terminal), c.screen) << c.terminal.x << "," << c.terminal.y;
        if (c.screen) {
            // Converting back must give the same cell, so the two directions cannot drift apart.
            EXPECT_EQ(layout.toTerminal(*c.screen), c.terminal);
        }
    }
}

TEST(TerminalLayoutTest, NoScreenCellWhileTheTerminalIsTooSmall) {
    const TerminalLayout layout(60, 20);
    EXPECT_EQ(layout.toScreen({0, 0}), std::nullopt);
    EXPECT_EQ(layout.toScreen({30, 10}), std::nullopt);
}

struct MouseCase {
    const char* name;
    std::uint64_t state;
    Point terminal;
    std::vector<Event> expected;
};

TEST(TerminalMouseTest, DecodesPressesAndReleasesAtScreenPositions) {
    const TerminalLayout layout(100, 40);
    const Point inside{15, 10};
    const Point at{5, 3};
    const Event down = Event::mouse(EventKind::mouseDown, at, leftButton);
    const Event up = Event::mouse(EventKind::mouseUp, at, leftButton);
    // The terminal cell (15, 10) less the origin (10, 7) is (5, 3). Clicks and double clicks that
    // curses has merged both come out as one press and one release.
    const MouseCase cases[] = {
        {"left press", BUTTON1_PRESSED, inside, {down}},
        {"left release", BUTTON1_RELEASED, inside, {up}},
        {"a click curses put together", BUTTON1_CLICKED, inside, {down, up}},
        {"a double click", BUTTON1_DOUBLE_CLICKED, inside, {down, up}},
        {"press with Shift held", BUTTON1_PRESSED | BUTTON_SHIFT, inside, {down}},
        {"right press",
         BUTTON3_PRESSED,
         inside,
         {Event::mouse(EventKind::mouseDown, at, rightButton)}},
        {"middle release",
         BUTTON2_RELEASED,
         inside,
         {Event::mouse(EventKind::mouseUp, at, middleButton)}},
        {"wheel", BUTTON4_PRESSED, inside, {}},
        {"motion alone", REPORT_MOUSE_POSITION, inside, {}},
        {"press left of the screen", BUTTON1_PRESSED, {9, 10}, {}},
        {"release below the screen", BUTTON1_RELEASED, {15, 32}, {}},
    };
    for (const MouseCase& c : cases) {
        const std::vector<Event> events = decodeMouse(c.state, c.terminal, layout);
        // Stops here on a wrong count, because the loop below indexes both lists.
        ASSERT_EQ(events.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].kind, c.expected[i].kind) << c.name;
            EXPECT_EQ(events[i].where, c.expected[i].where) << c.name;
            EXPECT_EQ(events[i].buttons, c.expected[i].buttons) << c.name;
        }
    }
}

TEST(TerminalMouseTest, DropsEverythingWhileTheTerminalIsTooSmall) {
    EXPECT_TRUE(decodeMouse(BUTTON1_PRESSED, {5, 5}, TerminalLayout(60, 20)).empty());
}

} // namespace
