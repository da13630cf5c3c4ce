/*
 * Checks that buttons and the close icon act when the left button is released on the same target
 * it was pressed on. A table of gestures is played against a new settings dialog for each entry,
 * and a gesture either ends the dialog with a command or leaves it open until the Esc after the
 * script. Focus follows the press and not the release, which the last test shows by looking
 * between the two.
 */
#include "tui_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

Event down(int x, int y, int button = leftButton) {
    return Event::mouse(EventKind::mouseDown, {x, y}, button);
}
Event up(int x, int y, int button = leftButton) {
    return Event::mouse(EventKind::mouseUp, {x, y}, button);
}

// Screen positions in the settings dialog, which covers the desktop (one
// line below the screen's top): "~S~tart" spans (26,16)-(43,18), its face
// the columns 27 to 41 of line 16, its shadow column 42 and line 17;
// "~E~nde" has its face on line 19; the close icon is at (2..4, 1).
constexpr int startX = 30;
constexpr int startY = 16;
constexpr int endeY = 19;

struct Gesture {
    const char* name;
    std::vector<Event> events;
    // When empty, the run still returns cmCancel, but through the Esc that follows the script.
    std::optional<int> ends; // the command that ends the dialog, or none
    bool focusStays;         // the gesture does not move the focus either
};

// A press on the face moves the focus even if the release happens elsewhere, so those entries have
// focusStays false. Pressing the right button while the left is held gives up the pending press:
// the left release that follows on the face has no effect. Shadow cells belong to the button's
// bounds but neither focus nor press it.
const Gesture gestures[] = {
    {"left press and release on the face",
     {down(startX, startY), up(startX, startY)},
     cmYes,
     false},
    {"released elsewhere on the same face", {down(27, startY), up(41, startY)}, cmYes, false},
    {"released beside the button", {down(startX, startY), up(startX, 18)}, std::nullopt, false},
    {"released on another button", {down(startX, startY), up(startX, endeY)}, std::nullopt, false},
    {"released on the status line, outside the dialog",
     {down(startX, startY), up(startX, 24)},
     std::nullopt,
     false},
    {"pressed beside, released on the face",
     {down(startX, 18), up(startX, startY)},
     std::nullopt,
     true},
    {"a release without a press", {up(startX, startY)}, std::nullopt, true},
    {"a click on the shadow's column", {down(42, startY), up(42, startY)}, std::nullopt, true},
    {"a click on the shadow's line", {down(startX, 17), up(startX, 17)}, std::nullopt, true},
    {"a click of the right button",
     {down(startX, startY, rightButton), up(startX, startY, rightButton)},
     std::nullopt,
     true},
    {"a click of the middle button",
     {down(startX, startY, middleButton), up(startX, startY, middleButton)},
     std::nullopt,
     true},
    {"the right button pressed while the left is held",
     {down(startX, startY), down(startX, startY, rightButton), up(startX, startY, rightButton),
      up(startX, startY)},
     std::nullopt,
     false},
    {"a click on the close icon", {down(3, 1), up(3, 1)}, cmCancel, true},
    {"the close icon released beside it", {down(3, 1), up(10, 1)}, std::nullopt, true},
    {"the close icon released on a button", {down(3, 1), up(startX, startY)}, std::nullopt, true},
    {"pressed beside the close icon, released on it", {down(10, 1), up(3, 1)}, std::nullopt, true},
    {"the close icon clicked with the right button",
     {down(3, 1, rightButton), up(3, 1, rightButton)},
     std::nullopt,
     true},
};

TEST(MouseTest, ButtonsAndTheCloseIconActOnTheReleaseOfTheLeftButtonOnThem) {
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        // A new backend and application for each gesture keep a press left pending, or a counted
        // Esc, from reaching the next one.
        MemoryBackend backend;
        Application app(backend);
        app.init();
        SettingsDialog s;
        // Taken before the script is played, since the press may move the focus.
        const View* focusBefore = s.dialog->current();
        for (const Event& e : g.events) {
            backend.add(e);
        }
        if (g.ends) {
            EXPECT_EQ(app.execView(s.dialog.get()), *g.ends);
            EXPECT_EQ(backend.escapesAfterScript(), 0);
            // The dialog reads nothing more once it has ended, so a check queued behind the
            // gesture would not run.
            continue;
        }
        backend.then([&] {
            EXPECT_EQ(app.modalView(), s.dialog.get()) << "the dialog is still open";
            // False means that the focus is not checked, not that it must have moved.
            if (g.focusStays) {
                EXPECT_EQ(s.dialog->current(), focusBefore);
            }
        });
        EXPECT_EQ(app.execView(s.dialog.get()), cmCancel);
        EXPECT_EQ(backend.escapesAfterScript(), 1) << "only the Esc after the script ended it";
    }
}

TEST(MouseTest, AClickFocusesTheButtonOnThePressAndPressesItOnTheRelease) {
    MemoryBackend backend;
    Application app(backend);
    app.init();
    SettingsDialog s;
    // Queued between press and release, the check sees the button focused while the dialog is
    // still open.
    backend.add(down(5, endeY)).then([&] {
        EXPECT_EQ(s.dialog->current(), s.information);
        EXPECT_EQ(app.modalView(), s.dialog.get());
    });
    backend.add(up(5, endeY));
    EXPECT_EQ(app.execView(s.dialog.get()), cmOk);
    EXPECT_EQ(backend.escapesAfterScript(), 0);
}

} // namespace
