/*
 * Checks the author dialog twice: as an object, by comparing its children with a table of expected
 * boxes, and on screen, by running it against scripted input. The table from expectedBoxes serves
 * both, so layout and drawing are held to the same positions. Scripts are queued first and run
 * only while a dialog is executing, so checks inside them happen in the middle of the run.
 */
#include "info_session.h"
#include "platform/tui/static_text.h"
#include "ui/author_dialog.h"
#include "ui/authors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The bounds count from the dialog's origin, and their right and bottom ends are exclusive: the
// heading reaches from 22 to 50 for its 28 characters.
struct TextBox {
    std::string text;
    Rect bounds;
};

// The heading and the first line centred on column 36, lines 2 to 4 ending
// at column 32, lines 5 to 7 starting at column 38.
std::vector<TextBox> expectedBoxes() {
    const auto& lines = authorLines();
    return {
        {"Die Autoren von TAVI_TM sind", Rect(22, 3, 50, 4)},
        {std::string(lines[0]), Rect(25, 6, 47, 7)},
        {std::string(lines[1]), Rect(16, 8, 32, 9)},
        {std::string(lines[2]), Rect(12, 10, 32, 11)},
        {std::string(lines[3]), Rect(15, 12, 32, 13)},
        {std::string(lines[4]), Rect(38, 8, 54, 9)},
        {std::string(lines[5]), Rect(38, 10, 57, 11)},
        {std::string(lines[6]), Rect(38, 12, 57, 13)},
    };
}

TEST(AuthorDialog, EachBoxIsAsWideAsItsTextAndPlacedByTheRule) {
    const std::unique_ptr<Dialog> dialog(newAuthorDialog());
    EXPECT_EQ(dialog->bounds(), Rect(3, 3, 76, 19));
    EXPECT_EQ(dialog->title(), "Autoreninfo");
    const std::vector<TextBox> boxes = expectedBoxes();
    // Must hold before the loop, which uses one index for both lists; the order of the children
    // therefore counts too.
    ASSERT_EQ(dialog->childCount(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i].text);
        const auto* text = dynamic_cast<const StaticText*>(dialog->child(i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), boxes[i].text);
        EXPECT_EQ(text->bounds(), boxes[i].bounds);
        EXPECT_EQ(text->bounds().width(), textWidth(text->text()));
        EXPECT_FALSE(text->canFocus());
    }
}

TEST(AuthorDialog, ShowsItsTextsInTheirCellsAndLeavesTheMenuButtonVisible) {
    InfoSession session;
    // Set at the end of the scripted check. Without it the test would pass even if that step never
    // ran.
    bool shown = false;
    // Open it from the information dialog with the letter A.
    session.backend.alt(U'a')
        .then([&] {
            EXPECT_EQ(session.modalTitle(), "Autoreninfo");
            // The dialog's origin on screen is (3, 3) on the desktop.
            const int left = 3;
            // Box positions are added to this origin: the heading at (22, 3) is expected in screen
            // column 25, six rows below the top of the desktop.
            const int top = 3 + InfoSession::desktopTop;
            EXPECT_NE(session.backend.line(top).find(" Autoreninfo "), std::string::npos);
            for (const TextBox& box : expectedBoxes()) {
                EXPECT_TRUE(session.showsAt(left + box.bounds.a.x, top + box.bounds.a.y, box.text))
                    << box.text;
            }
            // "Me~n~ü" of the information dialog, rows 20 and 21 on the desktop.
            EXPECT_NE(session.backend.text(62, InfoSession::desktopTop + 20, 12).find("Menü"),
                      std::string::npos);
            shown = true;
        })
        .press(Key::escape)
        .press(Key::escape);
    // The first scripted Esc closes the author dialog, the second the information dialog, whose
    // result this is.
    EXPECT_EQ(session.runInfoDialog(), cmCancel);
    EXPECT_TRUE(shown);
    EXPECT_EQ(session.backend.escapesAfterScript(), 0);
}

TEST(AuthorDialog, NothingTakesTheFocusAndEscOrTheCloseIconCloseIt) {
    struct Case {
        const char* how;
        std::function<void(MemoryBackend&)> script;
    };
    const Case cases[] = {
        {"Esc", [](MemoryBackend& b) { b.press(Key::escape); }},
        // Close icon: columns 2 to 4 of the frame's top line.
        {"close icon", [](MemoryBackend& b) { b.click(3 + 3, 3 + InfoSession::desktopTop); }},
        {"Tab, Enter, Space, then Esc",
         [](MemoryBackend& b) {
             // The first three inputs must leave the dialog open. If one of them closed it, the
             // rest of the script would remain and scriptDone would fail below.
             b.press(Key::tab).press(Key::enter).type(" ").press(Key::escape);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        InfoSession session;
        c.script(session.backend);
        const std::unique_ptr<Dialog> dialog(newAuthorDialog());
        // Runs the dialog directly, without the information dialog beneath it. The test keeps
        // ownership, so the dialog can still be asked for its focus afterwards.
        EXPECT_EQ(session.app.execView(dialog.get()), cmCancel);
        EXPECT_EQ(dialog->current(), nullptr);
        EXPECT_TRUE(session.backend.scriptDone())
            << "it ended on the last step (a click on its release)";
        EXPECT_EQ(session.backend.escapesAfterScript(), 0);
    }
}

} // namespace
