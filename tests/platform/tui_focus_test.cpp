/*
 * Follows the focus through Tab, clicks and disabled controls, and checks how input lines treat
 * keys and scroll their text. A newly inserted selectable control becomes the current one, and
 * static texts and disabled controls are passed over. The checks are queued between the scripted
 * keys, so each sees the state right after the input before it. Screen lines are one greater than
 * the desktop lines used in the bounds.
 */
#include "tui_fixture.h"

#include <gtest/gtest.h>

namespace {

using FocusTest = TuiTest;

TEST_F(FocusTest, TabAndShiftTabFollowInsertionOrderAndWrapAround) {
    SettingsDialog s;
    // The heading and the disabled input line of the settings dialog are missing here because Tab
    // skips them.
    const std::vector<View*> tabOrder{s.counts, s.degrees,     s.algorithms,
                                      s.start,  s.information, s.end};
    EXPECT_EQ(s.dialog->current(), s.counts) << "the last control wraps to the first";
    for (std::size_t i = 1; i <= tabOrder.size(); ++i) {
        // The check runs later, inside execView, so i is captured by value; the dialog and the
        // list outlive that run. At i = 6 the index 6 % 6 = 0 is the first control again.
        backend.press(Key::tab).then(
            [&, i] { EXPECT_EQ(s.dialog->current(), tabOrder[i % tabOrder.size()]) << i; });
    }
    for (std::size_t i = 1; i <= tabOrder.size(); ++i) {
        backend.press(Key::shiftTab).then([&, i] {
            // Backwards from the first control, i = 1 gives (6 - 1) % 6 = 5, the last one, and i =
            // 6 gives 0.
            EXPECT_EQ(s.dialog->current(), tabOrder[(tabOrder.size() - i) % tabOrder.size()]) << i;
        });
    }
    EXPECT_EQ(app.execView(s.dialog.get()), cmCancel);
    EXPECT_EQ(backend.escapesAfterScript(), 1);
}

TEST_F(FocusTest, SelectNextWithoutSelectableControlsChangesNothing) {
    Dialog d(Rect(3, 3, 76, 19), "Autoreninfo");
    auto* text = new StaticText(Rect(2, 2, 20, 3), "Text");
    auto* field = new InputLine(Rect(2, 4, 14, 5), 10);
    // Disabled before it is inserted, so that the insertion does not give it the focus.
    field->setDisabled(true);
    d.insert(text);
    d.insert(field);
    d.selectNext(true);
    EXPECT_EQ(d.current(), nullptr);
    d.selectNext(false);
    EXPECT_EQ(d.current(), nullptr);
    backend.press(Key::tab).press(Key::enter).click(5, 6).then([&] {
        EXPECT_EQ(app.modalView(), &d) << "Enter without a default button does not end it";
        EXPECT_EQ(d.current(), nullptr);
    });
    EXPECT_EQ(app.execView(&d), cmCancel);
}

TEST_F(FocusTest, OnlySelectableControlKeepsTheFocusOnTabAndClicks) {
    Dialog d(Rect(0, 0, 80, 23), "Auswertung");
    auto* field = new InputLine(Rect(29, 4, 41, 5), 10);
    field->setDisabled(true);
    d.insert(field);
    auto* menu = new Button(Rect(60, 20, 73, 22), "~M~enu", cmCancel);
    d.insert(menu);
    d.selectNext(true);
    // The click lands on the disabled field, at desktop point (30, 4), and the digits typed
    // afterwards must not reach it.
    backend.press(Key::tab).press(Key::shiftTab).click(30, 5).type("12").then([&] {
        EXPECT_EQ(d.current(), menu);
        EXPECT_EQ(field->text(), "");
    });
    backend.press(Key::enter);
    EXPECT_EQ(app.execView(&d), cmCancel);
    EXPECT_EQ(backend.escapesAfterScript(), 0) << "Enter on the focused button ended it";
}

TEST_F(FocusTest, ClickFocusesSelectableControlButNotStaticText) {
    SettingsDialog s;
    // Screen line = desktop line + 1.
    backend.click(30, 8).then([&] { EXPECT_EQ(s.dialog->current(), s.degrees); });
    backend.click(6, 5).then([&] { EXPECT_EQ(s.dialog->current(), s.degrees); });
    backend.click(50, 8).then([&] { EXPECT_EQ(s.dialog->current(), s.algorithms); });
    app.execView(s.dialog.get());
}

TEST_F(FocusTest, DisablingTheFocusedControlMovesTheFocusOn) {
    SettingsDialog s;
    // The constructor left the focus on this control. It moves on to the next one, and Shift+Tab
    // from there skips the disabled control and wraps to the last button.
    s.counts->setDisabled(true);
    EXPECT_EQ(s.dialog->current(), s.degrees);
    backend.press(Key::shiftTab).then([&] { EXPECT_EQ(s.dialog->current(), s.end); });
    app.execView(s.dialog.get());
}

TEST_F(FocusTest, DisabledInputLineIgnoresKeysAndShowsTextFromItsSecondCell) {
    Dialog d(Rect(0, 0, 80, 23), "Auswertung");
    auto* field = new InputLine(Rect(29, 4, 41, 5), 10);
    field->setDisabled(true);
    // Being disabled blocks the user's keys but not a text set by the program.
    field->setText("1234567890");
    d.insert(field);
    d.insert(new Button(Rect(60, 20, 73, 22), "~M~enu", cmCancel));
    backend.click(30, 5).type("x").press(Key::backspace).then([&] {
        EXPECT_EQ(field->text(), "1234567890");
        EXPECT_EQ(backend.text(29, 5, 12), " 1234567890 ");
        EXPECT_EQ(backend.attribute(29, 5), backend.attribute(30, 5));
        EXPECT_FALSE(backend.screen().cursorVisible);
    });
    app.execView(&d);
}

TEST_F(FocusTest, EnabledInputLineEditsAndKeepsItsMaximum) {
    Dialog d(Rect(0, 0, 80, 23), "Eingabe");
    // Eight cells wide but twelve characters long at most, so the text has to scroll. Of the
    // fifteen letters typed the last three are refused.
    auto* field = new InputLine(Rect(2, 2, 10, 3), 12);
    d.insert(field);
    backend.type("abcdefghijklmno").then([&] {
        EXPECT_EQ(field->text(), "abcdefghijkl");
        // Six cells show text; the cursor stands after the last character.
        EXPECT_EQ(backend.text(2, 3, 8), "◄ghijkl ");
        EXPECT_EQ(backend.screen().cursor, (Point{9, 3}));
    });
    // Home and Del remove the a, Right steps over the b and Backspace removes it, then ü goes in
    // front of the c. The view is back at the start, so the arrow now marks hidden text on the
    // right.
    backend.press(Key::home).press(Key::del).press(Key::right).press(Key::backspace).type("ü");
    backend.then([&] {
        EXPECT_EQ(field->text(), "ücdefghijkl");
        EXPECT_EQ(backend.text(2, 3, 8), " ücdefg►");
    });
    app.execView(&d);
}

} // namespace
