/*
 * Checks the text page dialog as it is drawn, as it is built and as it is left. The first test
 * reads the screen back from a step that runs while the page is open; the second inspects the
 * children of a dialog that is never run; the third compares the ways out. A script has to be
 * queued before the dialog runs, because running the dialog plays it back.
 */
#include "info_session.h"
#include "platform/tui/static_text.h"
#include "ui/text_page.h"
#include "ui/text_page_dialog.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const std::string footer = "( zurück zum Menü mit <Esc>...)";

// Page line i stands in dialog row i from column 3, the footer in row 21
// from column 40; the dialog covers the desktop.
void expectPageOnScreen(const InfoSession& session, const TextPage& page) {
    const std::string top = session.backend.line(InfoSession::desktopTop);
    EXPECT_NE(top.find(" " + page.entries[0] + " "), std::string::npos) << top;
    for (int line = 1; line <= textPageLineCount; ++line) {
        std::string expected = page.entries[static_cast<std::size_t>(line)];
        // Blanks fill the line to the full width, so characters left behind a short line fail the
        // comparison as well: with 74 cells, a line of 70 characters gets 4 blanks. A wider line
        // would make the difference negative and the cast count huge.
        expected.append(static_cast<std::size_t>(textPageMaxWidth - textWidth(expected)), ' ');
        EXPECT_EQ(session.backend.text(3, InfoSession::desktopTop + line, textPageMaxWidth),
                  expected)
            << "line " << line;
    }
    // The footer has 31 characters, so 7 blanks fill the 38 cells up to the static text's right
    // edge.
    EXPECT_EQ(session.backend.text(40, InfoSession::desktopTop + 21, 38),
              footer + std::string(38 - textWidth(footer), ' '));
}

TEST(TextPageDialog, EveryPageShowsItsTitleLinesAndFooterInTheirCells) {
    for (InfoPage shownPage : textPages) {
        SCOPED_TRACE(commandOf(shownPage));
        InfoSession session;
        const TextPage page = textPageFor(shownPage);
        // Without this flag the test would pass even if the step never ran, and its expectations
        // with it.
        bool shown = false;
        session.backend
            .then([&] {
                EXPECT_EQ(session.modalTitle(), page.entries[0]);
                expectPageOnScreen(session, page);
                shown = true;
            })
            .press(Key::escape);
        showTextPage(shownPage);
        EXPECT_TRUE(shown);
        EXPECT_EQ(session.app.modalView(), nullptr);
        EXPECT_EQ(session.backend.escapesAfterScript(), 0);
    }
}

TEST(TextPageDialog, HoldsTwentyLineTextsAndTheFooterAndNothingToFocus) {
    const TextPage page =
        textPageFor(InfoPage::insertionSort); // the page with the fewest text lines
    const std::unique_ptr<Dialog> dialog(newTextPageDialog(page));
    EXPECT_EQ(dialog->bounds(), Rect(0, 0, 80, 23));
    EXPECT_EQ(dialog->title(), "Insertionsort");
    ASSERT_EQ(dialog->childCount(), 21U);
    for (int line = 1; line <= textPageLineCount; ++line) {
        const auto* text = dynamic_cast<const StaticText*>(dialog->child(line - 1));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->bounds(), Rect(3, line, 77, line + 1));
        EXPECT_EQ(text->text(), page.entries[static_cast<std::size_t>(line)]);
    }
    const auto* last = dynamic_cast<const StaticText*>(dialog->child(20));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->bounds(), Rect(40, 21, 78, 22));
    EXPECT_EQ(last->text(), footer);
    for (std::size_t i = 0; i < dialog->childCount(); ++i) {
        EXPECT_FALSE(dialog->child(i)->canFocus());
    }
    EXPECT_EQ(dialog->current(), nullptr);
}

TEST(TextPageDialog, EscAndTheCloseIconEndItWithCancel) {
    struct Case {
        const char* how;
        std::function<void(MemoryBackend&)> script;
    };
    const Case cases[] = {
        {"Esc", [](MemoryBackend& b) { b.press(Key::escape); }},
        // The close icon sits at columns 2 to 4 of the frame's top line.
        {"close icon", [](MemoryBackend& b) { b.click(3, InfoSession::desktopTop); }},
        // Keys that do something elsewhere leave the page open.
        {"Tab, Enter, Space, a letter, then Esc",
         [](MemoryBackend& b) {
             b.press(Key::tab).press(Key::enter).type(" m").press(Key::escape);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        InfoSession session;
        c.script(session.backend);
        const std::unique_ptr<Dialog> dialog(newTextPageDialog(textPageFor(InfoPage::quickSort)));
        EXPECT_EQ(session.app.execView(dialog.get()), cmCancel);
        // If Tab, Enter, Space or the letter closed the page, the final Esc would stay unplayed;
        // the command alone could not show that.
        EXPECT_TRUE(session.backend.scriptDone())
            << "it ended on the last step (a click on its release)";
        EXPECT_EQ(session.backend.escapesAfterScript(), 0);
    }
}

} // namespace
