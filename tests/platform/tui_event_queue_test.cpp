/*
 * Checks the order and limits of the application's event queue, and how a quit unwinds nested
 * dialogs. Between beginTypeAhead and endTypeAhead the queue holds at most sixteen keys and drops
 * mouse events; ending it also takes in what the backend has buffered meanwhile. Events are then
 * read back as one string, up to the Esc that the backend supplies after its script.
 */
#include "tui_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using EventQueueTest = TuiTest;

Event letter(char32_t c) {
    return Event::printableKey(c);
}

// The printable letters and commands the application hands out before the
// script's first Esc.
std::string readUntilEsc(Application& app) {
    std::string read;
    // The Esc that stops the loop is consumed as well, but it is not part of the result.
    for (Event e = app.getEvent(); !(e.kind == EventKind::keyDown && e.key == Key::escape);
         e = app.getEvent()) {
        if (e.kind == EventKind::command) {
            read += '#';
            read += std::to_string(e.command);
        } else {
            read += encodeUtf8(e.character);
        }
    }
    return read;
}

TEST_F(EventQueueTest, TypeAheadKeepsSixteenKeysAndNoClicksUntilItEnds) {
    // This key takes one of the sixteen places, so of the twenty that follow b to p fit and q to u
    // are lost.
    app.putEvent(letter(U'a')); // from before: counts as well
    app.beginTypeAhead();
    for (char32_t c = U'b'; c <= U'u'; ++c) {
        app.putEvent(letter(c));
        app.putEvent(Event::mouse(EventKind::mouseDown, {5, 5}));
    }
    // A command is accepted although the sixteen keys are already there, and it keeps its place
    // behind them.
    app.putEvent(Event::commandEvent(150)); // other events are kept
    app.endTypeAhead();
    app.putEvent(letter(U'x'));
    app.putEvent(letter(U'y'));
    EXPECT_EQ(readUntilEsc(app), "abcdefghijklmnop#150xy");
    EXPECT_EQ(backend.escapesAfterScript(), 1);
}

TEST_F(EventQueueTest, WhatTheBackendBufferedDuringTypeAheadJoinsTheQueueUnderTheSameBound) {
    app.beginTypeAhead();
    for (char32_t c = U'a'; c <= U'j'; ++c) {
        app.putEvent(letter(c));
    }
    // The ten queued letters leave room for six, so k to p join them. The mouse event and q to t
    // are taken from the backend too, but dropped.
    backend.buffer(Event::mouse(EventKind::mouseUp, {5, 5}));
    for (char32_t c = U'k'; c <= U't'; ++c) {
        backend.buffer(letter(c));
    }
    app.endTypeAhead();
    EXPECT_FALSE(backend.pollEvent()) << "everything buffered was taken in";
    EXPECT_EQ(readUntilEsc(app), "abcdefghijklmnop");
}

TEST_F(EventQueueTest, WithoutTypeAheadTheQueueHasNoBound) {
    for (int i = 0; i < 40; ++i) {
        app.putEvent(letter(U'a'));
    }
    app.endTypeAhead(); // none was begun: takes in nothing
    // This letter stays with the backend and is read after the forty queued ones.
    backend.buffer(letter(U'b'));
    EXPECT_EQ(readUntilEsc(app), std::string(40, 'a') + "b");
}

// Opens a second dialog over itself for command 101.
class OpeningDialog : public Dialog {
  public:
    explicit OpeningDialog(Application& app)
        : Dialog(Rect(0, 0, 80, 23), "Information"), app_(app) {}
    // Starts at a value that differs from cmCancel, so the test can tell that the inner run
    // returned.
    int innerResult = -1;

    void handleEvent(Event& event) override {
        Dialog::handleEvent(event);
        if (event.kind == EventKind::command && event.command == 101) {
            Dialog inner(Rect(3, 3, 76, 19), "Seite");
            innerResult = app_.execView(&inner);
            event.clear();
        }
    }

  private:
    Application& app_;
};

TEST_F(EventQueueTest, AQuitEndsTheNestedRunsAndEveryLaterOneAtOnceWithCancel) {
    OpeningDialog outer(app);
    bool innerOpen = false;
    // The command opens the inner dialog and the quit arrives while that is running. The final
    // Enter must stay unread, which is how the test sees that the later run ended without fetching
    // an event.
    backend.add(Event::commandEvent(101))
        .then([&] { innerOpen = app.modalView() != &outer; })
        .add(Event::quit())
        .press(Key::enter);
    EXPECT_EQ(app.execView(&outer), cmCancel);
    EXPECT_TRUE(innerOpen);
    EXPECT_EQ(outer.innerResult, cmCancel);
    SettingsDialog later;
    EXPECT_EQ(app.execView(later.dialog.get()), cmCancel);
    EXPECT_FALSE(backend.scriptDone()) << "nothing was read after the quit";
    EXPECT_EQ(app.modalView(), nullptr);
}

} // namespace
