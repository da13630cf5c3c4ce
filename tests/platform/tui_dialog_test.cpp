/*
 * Runs modal dialogs on scripted keys and clicks and checks which command ends them, which
 * commands pass through to a derived class, and where the focus stands afterwards. The script is
 * queued first and execView then plays it, so the checks passed to the backend run while the
 * dialog is open. When the script runs out the backend supplies Esc, which also yields cmCancel;
 * the count of those extra escapes tells a scripted ending from this fallback.
 */
#include "tui_fixture.h"

#include <gtest/gtest.h>

namespace {

using DialogTest = TuiTest;

// Records the commands that reach it and do not end it.
class RecordingDialog : public Dialog {
  public:
    using Dialog::Dialog;
    std::vector<int> commands;

    void handleEvent(Event& event) override {
        // The base class goes first, so a key or click it turns into a command for itself has been
        // dealt with before the check below. Clearing the event marks the command as handled.
        Dialog::handleEvent(event);
        if (event.kind == EventKind::command) {
            commands.push_back(event.command);
            event.clear();
        }
    }
};

struct EndingCase {
    const char* name;
    // In the settings dialog 0 is the first radio cluster, 2 the check boxes, 3 the default button
    // and 5 the last button; the disabled input line is no stop.
    int tabs;   // from the first control
    Event key;  // then this
    int result; // command that ends the dialog
};

TEST_F(DialogTest, KeysEndTheDialogWithTheRightCommand) {
    const EndingCase cases[] = {
        {"Enter on the first cluster presses the default", 0, Event::keyDown(Key::enter), cmYes},
        {"Enter on the check boxes presses the default", 2, Event::keyDown(Key::enter), cmYes},
        {"Enter on the default button", 3, Event::keyDown(Key::enter), cmYes},
        {"Enter on a focused normal button presses it", 4, Event::keyDown(Key::enter), cmOk},
        {"Enter on the last button", 5, Event::keyDown(Key::enter), cmCancel},
        {"Space on a focused button", 4, Event::printableKey(U' '), cmOk},
        {"Alt+letter from a cluster", 0, Event::printableKey(U'i', true), cmOk},
        {"Alt+letter from another button", 3, Event::printableKey(U'E', true), cmCancel},
        {"plain hot letter from a cluster", 1, Event::printableKey(U'i'), cmOk},
        {"plain hot letter from a button", 5, Event::printableKey(U's'), cmYes},
        {"Esc", 2, Event::keyDown(Key::escape), cmCancel},
    };
    for (const EndingCase& c : cases) {
        SettingsDialog s;
        backend.press(Key::tab, c.tabs).add(c.key);
        EXPECT_EQ(app.execView(s.dialog.get()), c.result) << c.name;
        // Without this the cmCancel cases would also pass if their key did nothing, because the
        // fallback Esc gives the same result.
        EXPECT_EQ(backend.escapesAfterScript(), 0) << c.name;
    }
}

TEST_F(DialogTest, ClicksOnButtonsAndTheCloseIconEndTheDialog) {
    const struct {
        Point where;
        int result;
    } cases[] = {{{30, 16}, cmYes}, {{5, 19}, cmOk}, {{40, 19}, cmCancel}, {{3, 1}, cmCancel}};
    for (const auto& c : cases) {
        SettingsDialog s;
        backend.click(c.where.x, c.where.y);
        EXPECT_EQ(app.execView(s.dialog.get()), c.result) << c.where.x;
        EXPECT_EQ(backend.escapesAfterScript(), 0) << c.where.x;
    }
}

TEST_F(DialogTest, ClicksBesideTheCloseIconAndOutsideTheDialogDoNothing) {
    Dialog d(Rect(3, 3, 76, 19), "Autoreninfo");
    // The close icon is "[■]" at columns 2 to 4 of the frame: screen 5 to 7, line 4.
    backend.click(4, 4).click(8, 4).click(40, 4).click(1, 10).click(40, 22).then([&] {
        EXPECT_EQ(app.modalView(), &d);
        EXPECT_EQ(backend.text(5, 4, 3), "[■]");
    });
    EXPECT_EQ(app.execView(&d), cmCancel);
    EXPECT_EQ(backend.escapesAfterScript(), 1);
}

TEST_F(DialogTest, PlainLetterUsedByTheFocusedControlPressesNoButton) {
    Dialog d(Rect(0, 0, 80, 23), "Eingabe");
    auto* field = new InputLine(Rect(2, 2, 14, 3), 10);
    d.insert(new Button(Rect(2, 5, 14, 7), "~S~tart", cmYes));
    // Inserted last, the field has the focus without a call to selectNext.
    d.insert(field);
    backend.type("s").then([&] { EXPECT_EQ(field->text(), "s"); });
    // With Alt the letter is not text for the field, so it reaches the button.
    backend.alt(U's');
    EXPECT_EQ(app.execView(&d), cmYes);
    EXPECT_EQ(backend.escapesAfterScript(), 0);
}

TEST_F(DialogTest, OtherCommandsReachTheDerivedDialogWithoutEndingIt) {
    RecordingDialog d(Rect(0, 0, 80, 23), "Information");
    d.insert(new Button(Rect(16, 4, 33, 6), "A~l~lgemeines", 102));
    d.insert(new Button(Rect(43, 4, 60, 6), "~A~utoreninfo", 101));
    d.insert(new Button(Rect(49, 14, 74, 16), "R~a~dix-Exchange-Sort", 112));
    // The last button inserted holds the focus, so one step forward wraps to the first, command
    // 102.
    d.selectNext(true);
    app.putEvent(Event::commandEvent(150));
    // Enter gives 102. Alt+a gives 101 but leaves the focus on the first button, so two tabs lead
    // to the third and Space gives 112. The click at desktop point (20, 4) gives 102 again.
    backend.press(Key::enter).alt(U'a').press(Key::tab).press(Key::tab).type(" ").click(20, 5);
    backend.then([&] { EXPECT_EQ(app.modalView(), &d); });
    EXPECT_EQ(app.execView(&d), cmCancel);
    EXPECT_EQ(d.commands, (std::vector<int>{150, 102, 101, 112, 102}))
        << "the first of two buttons with one hot letter takes it";
}

// Opens a page dialog on top of itself for command 101.
class PagingDialog : public Dialog {
  public:
    using Dialog::Dialog;
    int pagesShown = 0;

    void handleEvent(Event& event) override {
        Dialog::handleEvent(event);
        if (event.kind == EventKind::command && event.command == 101) {
            Dialog page(Rect(3, 3, 76, 19), "Autoreninfo");
            page.insert(new StaticText(Rect(22, 3, 50, 4), "Seite"));
            // This call runs its own event loop and returns once the page has ended, so the count
            // below rises after the page is closed and the page can live on the stack.
            Application::instance()->execView(&page);
            ++pagesShown;
            event.clear();
        }
    }
};

TEST_F(DialogTest, NestedModalDialogReturnsTheFocusWhereItWas) {
    PagingDialog d(Rect(0, 0, 80, 23), "Information");
    auto* general = new Button(Rect(16, 4, 33, 6), "A~l~lgemeines", 102);
    auto* author = new Button(Rect(43, 4, 60, 6), "~A~utoreninfo", 101);
    auto* menu = new Button(Rect(62, 20, 74, 22), "Me~n~ü", cmCancel);
    d.insert(general);
    d.insert(author);
    d.insert(menu);
    d.selectNext(true);
    backend.press(Key::tab).press(Key::enter).then([&] {
        EXPECT_NE(app.modalView(), &d);
        EXPECT_NE(backend.line(4).find(" Autoreninfo "), std::string::npos);
        EXPECT_NE(backend.line(21).find("Menü"), std::string::npos) << "edges stay visible";
    });
    // Tab goes to the page, which has nothing to focus; it must not move the focus of the dialog
    // underneath. Esc ends the page alone.
    backend.press(Key::tab).press(Key::escape).then([&] {
        EXPECT_EQ(app.modalView(), &d);
        EXPECT_EQ(d.current(), author);
        EXPECT_EQ(backend.line(4).find(" Autoreninfo "), std::string::npos);
    });
    // The page opens and closes a second time before Alt+n ends the outer dialog, hence two pages
    // shown.
    backend.alt(U'a').press(Key::escape).alt(U'n');
    EXPECT_EQ(app.execView(&d), cmCancel);
    EXPECT_EQ(d.pagesShown, 2);
    EXPECT_EQ(d.current(), author);
    EXPECT_EQ(backend.escapesAfterScript(), 0);
    EXPECT_EQ(d.owner(), nullptr);
    EXPECT_EQ(app.modalView(), nullptr);
}

TEST_F(DialogTest, DialogCanBeRunAgainAfterItEnded) {
    SettingsDialog s;
    // The second run must not see the command that ended the first, or it would return cmYes
    // again.
    backend.alt(U's');
    EXPECT_EQ(app.execView(s.dialog.get()), cmYes);
    backend.alt(U'i');
    EXPECT_EQ(app.execView(s.dialog.get()), cmOk);
}

TEST_F(DialogTest, HandlerThatThrowsLeavesNoDialogBehind) {
    class ThrowingDialog : public Dialog {
      public:
        using Dialog::Dialog;
        void handleEvent(Event& event) override {
            // Thrown before the base class sees the key, so the exception leaves through the
            // running event loop.
            if (event.kind == EventKind::keyDown && event.key == Key::f1) {
                throw std::runtime_error("handler failed");
            }
            Dialog::handleEvent(event);
        }
    };
    ThrowingDialog d(Rect(0, 0, 80, 23), "Menü");
    backend.press(Key::f1);
    EXPECT_THROW(app.execView(&d), std::runtime_error);
    // The dialog is a local of this test, so the desktop must have let go of it by the time the
    // exception arrives here.
    EXPECT_EQ(d.owner(), nullptr);
    EXPECT_EQ(app.modalView(), nullptr);
}

} // namespace
