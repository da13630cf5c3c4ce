/*
 * Drives radio buttons and check boxes inside a modal dialog with scripted keys and clicks. The
 * script is queued first and runs in execView, so each check sees the state left by the input
 * before it. Radio buttons hold the index of the selected item, which moves with the cursor; check
 * boxes hold a bit mask and move their cursor independently of it.
 */
#include "tui_fixture.h"

#include <gtest/gtest.h>

namespace {

using ClusterTest = TuiTest;

TEST_F(ClusterTest, RadioArrowsMoveTheSelectionAndWrapAround) {
    SettingsDialog s;
    s.counts->setValue(3);
    // Seven items are numbered 0 to 6: down from 6 wraps to 0 and up from 0 to 6. Left acts like
    // up, right like down.
    const struct {
        Key key;
        int selected;
    } steps[] = {{Key::down, 4}, {Key::down, 5}, {Key::down, 6}, {Key::down, 0},
                 {Key::up, 6},   {Key::left, 5}, {Key::right, 6}};
    for (const auto& step : steps) {
        // The check runs only later, in execView, and so carries its own copy of the step.
        backend.press(step.key).then([&s, step] {
            EXPECT_EQ(s.counts->value(), step.selected);
            EXPECT_EQ(s.counts->cursor(), step.selected);
        });
    }
    backend.then([&] {
        for (int item = 0; item < 7; ++item) {
            EXPECT_EQ(backend.text(2, 7 + item, 5), item == 6 ? " (•) " : " ( ) ") << item;
        }
        EXPECT_EQ(backend.text(7, 13, 8), "Anzahl 6");
    });
    app.execView(s.dialog.get());
}

TEST_F(ClusterTest, RadioClickSelectsTheClickedItem) {
    SettingsDialog s;
    backend.click(25, 9).then([&] {
        EXPECT_EQ(s.degrees->value(), 2);
        EXPECT_EQ(s.dialog->current(), s.degrees);
    });
    backend.click(25, 13).then([&] { EXPECT_EQ(s.degrees->value(), 6); });
    backend.press(Key::up).then([&] { EXPECT_EQ(s.degrees->value(), 5); });
    app.execView(s.dialog.get());
    EXPECT_EQ(s.counts->value(), 0) << "the other cluster kept its value";
}

TEST_F(ClusterTest, CheckBoxArrowsMoveTheCursorSpaceAndClicksToggle) {
    SettingsDialog s;
    s.algorithms->setValue(1);
    s.algorithms->focus();
    backend.press(Key::down).then([&] {
        EXPECT_EQ(s.algorithms->cursor(), 1);
        EXPECT_EQ(s.algorithms->value(), 1) << "moving the cursor changes nothing";
    });
    backend.type(" ").then([&] { EXPECT_EQ(s.algorithms->value(), 0b11); });
    // Up goes from item 1 to 0 and then wraps to 13, the last one; the blank sets bit 13 and
    // leaves bits 0 and 1 alone.
    backend.press(Key::up).press(Key::up).type(" ").then([&] {
        EXPECT_EQ(s.algorithms->cursor(), 13);
        EXPECT_EQ(s.algorithms->value(), 0b11 | 1 << 13);
        EXPECT_EQ(backend.text(49, 20, 5), " [X] ");
    });
    // A click toggles its item and takes the cursor there: bit 0 goes off, then on again.
    backend.click(60, 7).then([&] { EXPECT_EQ(s.algorithms->value(), 0b10 | 1 << 13); });
    backend.click(60, 7).then([&] {
        EXPECT_EQ(s.algorithms->value(), 0b11 | 1 << 13);
        EXPECT_EQ(s.algorithms->cursor(), 0);
    });
    app.execView(s.dialog.get());
}

TEST_F(ClusterTest, FocusedItemIsHighlightedAndCursorSitsOnItsMarker) {
    SettingsDialog s;
    s.counts->setValue(2);
    backend.then([&] {
        EXPECT_NE(backend.attribute(8, 9), backend.attribute(8, 8));
        EXPECT_TRUE(backend.screen().cursorVisible);
        EXPECT_EQ(backend.screen().cursor, (Point{4, 9}));
    });
    backend.press(Key::tab).then([&] {
        EXPECT_EQ(backend.attribute(8, 9), backend.attribute(8, 8)) << "not focused any more";
        EXPECT_EQ(backend.screen().cursor, (Point{22, 7}));
    });
    app.execView(s.dialog.get());
}

TEST_F(ClusterTest, ItemHotLettersSelectItems) {
    Dialog d(Rect(0, 0, 80, 23), "Wahl");
    auto* choice = new RadioButtons(Rect(2, 2, 20, 5), {"~R~ot", "~G~rün", "~B~lau"});
    auto* start = new Button(Rect(2, 10, 14, 12), "~S~tart", cmYes, Button::isDefault);
    d.insert(choice);
    d.insert(start);
    backend.type("b").then([&] {
        EXPECT_EQ(choice->value(), 2);
        EXPECT_EQ(d.current(), choice) << "from another control, the plain letter focuses it";
    });
    backend.alt(U'g').then([&] { EXPECT_EQ(choice->value(), 1); });
    // The plain letter also reaches the button while the radio buttons have the focus, and its
    // cmYes ends the dialog.
    backend.type("s");
    EXPECT_EQ(app.execView(&d), cmYes);
}

} // namespace
