/*
 * Tests the information dialog, first as an object and then in use, through keys, clicks and
 * commands scripted into a memory backend. One table of buttons supplies the expected labels,
 * places, commands and page titles, and most tests loop over it. runWith plays an input in a fresh
 * session and reports which dialog it opened, and expectOpens compares that with the table. Script
 * steps are queued first and run only while the dialog executes, so values they capture by
 * reference must live until it returns.
 */
#include "info_session.h"
#include "platform/tui/desktop.h"
#include "platform/tui/hot_text.h"
#include "ui/info_dialog.h"
#include "ui/text_page.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One button as the tests expect it. The tildes in the label enclose its hot letter, and the
// bounds count from the dialog's origin with exclusive right and bottom ends.
struct ButtonCase {
    std::string label;
    Rect bounds;
    int command;
    std::string opens; // title of the dialog the button opens; "" when it ends this one
};

// In Tab order.
const std::vector<ButtonCase>& buttonCases() {
    // The position in this table is also the number of Tabs that leads to the button from the
    // start. Some tests below use such numbers directly: 3 for Ripplesort, 5 for Quicksort and 11
    // for Radix-Exchange-Sort. Reordering the entries means adjusting them.
    static const std::vector<ButtonCase> cases{
        {"A~l~lgemeines", Rect(16, 4, 33, 6), 102, "Allgemeines zu TAVI_TM"},
        {"~A~utoreninfo", Rect(43, 4, 60, 6), 101, "Autoreninfo"},
        {"~B~ubblesort", Rect(6, 8, 31, 10), 103, "Bubblesort"},
        {"~R~ipplesort", Rect(6, 10, 31, 12), 104, "Ripplesort"},
        {"~S~hakersort", Rect(6, 12, 31, 14), 105, "Shakersort"},
        {"~Q~uicksort", Rect(6, 14, 31, 16), 106, "Quicksort"},
        {"~H~eapsort", Rect(6, 16, 31, 18), 107, "Heapsort"},
        {"~I~nsertionsort", Rect(6, 18, 31, 20), 108, "Insertionsort"},
        {"S~e~lectionsort", Rect(49, 8, 74, 10), 109, "Selectionsort"},
        {"Shells~o~rt", Rect(49, 10, 74, 12), 110, "Shellsort"},
        {"~M~ergesort", Rect(49, 12, 74, 14), 111, "Mergesort"},
        {"R~a~dix-Exchange-Sort", Rect(49, 14, 74, 16), 112, "Radix-Exchange-Sort"},
        {"S~t~raight-Radix-Sort", Rect(49, 16, 74, 18), 113, "Straight-Radix-Sort"},
        {"Me~n~ü", Rect(62, 20, 74, 22), cmCancel, ""},
    };
    return cases;
}

// What the note of the opened dialog keeps when the input ended the
// information dialog, so that no dialog was left to note.
constexpr const char* dialogEnded = "(the information dialog ended)";

struct Outcome {
    // Stays in place unless the noting step runs, so an input that ends the dialog is told apart
    // from one that opens a page.
    std::string opened = dialogEnded;
    int result = 0;
};

// Runs the information dialog over the input; whatever dialog the input
// opens is noted and closed with Esc, then Esc ends the information dialog.
// The input may end the information dialog itself ("Me~n~ü"): then nothing
// is noted.
Outcome runWith(const std::function<void(MemoryBackend&)>& input) {
    // Each call has its own session, so neither focus nor leftover input carries over from one
    // case to the next.
    InfoSession session;
    Outcome outcome;
    input(session.backend);
    // Marks where the script may stop early, as the Esc steps behind it go unused when the input
    // has already ended the dialog. If the input opens nothing, the noted title is that of the
    // information dialog itself, which matches no button's page.
    session.backend.mayEndHere()
        .then([&] { outcome.opened = session.modalTitle(); })
        .press(Key::escape)
        .press(Key::escape);
    outcome.result = session.runInfoDialog();
    return outcome;
}

// The result is cmCancel on both paths: the menu button carries that command, and after a page the
// closing Esc yields it.
void expectOpens(const ButtonCase& button, const Outcome& outcome) {
    EXPECT_EQ(outcome.result, cmCancel);
    EXPECT_EQ(outcome.opened, button.opens.empty() ? dialogEnded : button.opens);
}

TEST(InfoDialog, HoldsTheFourteenButtonsInTabOrder) {
    const std::unique_ptr<InfoDialog> dialog(newInfoDialog());
    EXPECT_EQ(dialog->title(), "Information");
    EXPECT_EQ(dialog->bounds(), Rect(0, 0, 80, 23));
    // Guards the index used below, since both lists are walked together and a missing button would
    // otherwise lead past the end of the children.
    ASSERT_EQ(dialog->childCount(), buttonCases().size());
    for (std::size_t i = 0; i < buttonCases().size(); ++i) {
        const ButtonCase& expected = buttonCases()[i];
        SCOPED_TRACE(expected.label);
        const auto* button = dynamic_cast<const Button*>(dialog->child(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->label(), expected.label);
        EXPECT_EQ(button->bounds(), expected.bounds);
        EXPECT_EQ(button->command(), expected.command);
        EXPECT_FALSE(button->hasDefaultFlag());
    }
}

TEST(InfoDialog, OpensWithTheFocusOnAllgemeines) {
    const std::unique_ptr<InfoDialog> dialog(newInfoDialog());
    // The focus is already set when the dialog is created; it has not been run here.
    const auto* focused = dynamic_cast<const Button*>(dialog->current());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->label(), "A~l~lgemeines");
}

TEST(InfoDialog, ShowsEveryButtonLabelInItsPlace) {
    InfoSession session;
    // The check runs once the dialog is on screen. No Esc is scripted, yet the run is expected to
    // end with cancel after this last step.
    session.backend.then([&] {
        const std::string top = session.backend.line(InfoSession::desktopTop);
        EXPECT_NE(top.find(" Information "), std::string::npos) << top;
        for (const ButtonCase& button : buttonCases()) {
            const std::string label = withoutTildes(button.label);
            const int row = InfoSession::desktopTop + button.bounds.a.y;
            // Reads the button's top row over its full width and searches for the label in it, so
            // the test does not fix how the label is placed within the button.
            const std::string face =
                session.backend.text(button.bounds.a.x, row, button.bounds.width());
            EXPECT_NE(face.find(label), std::string::npos) << label << " in [" << face << "]";
        }
    });
    EXPECT_EQ(session.runInfoDialog(), cmCancel);
}

TEST(InfoDialog, TabThenEnterOrSpacePressesTheButtonsInOrder) {
    for (std::size_t steps = 0; steps < buttonCases().size(); ++steps) {
        const ButtonCase& button = buttonCases()[steps];
        SCOPED_TRACE(button.label);
        // The focus starts on the first button, so the button at index n needs n Tabs: none for
        // "A~l~lgemeines", 13 for "Me~n~ü". Enter and Space are tried in separate sessions.
        const int tabs = static_cast<int>(steps);
        expectOpens(button,
                    runWith([&](MemoryBackend& b) { b.press(Key::tab, tabs).press(Key::enter); }));
        expectOpens(button, runWith([&](MemoryBackend& b) { b.press(Key::tab, tabs).type(" "); }));
    }
    // Shift+Tab from the first button wraps round to "Me~n~ü".
    const Outcome back =
        runWith([](MemoryBackend& b) { b.press(Key::shiftTab).press(Key::enter); });
    // The menu button opens nothing but ends the dialog, so the default text is the proof that the
    // focus wrapped to it.
    EXPECT_EQ(back.opened, dialogEnded);
}

TEST(InfoDialog, AClickPressesTheButtonUnderThePointer) {
    for (const ButtonCase& button : buttonCases()) {
        SCOPED_TRACE(button.label);
        // Inside the face, which leaves the last column and row to the shadow.
        const int x = button.bounds.a.x + button.bounds.width() / 2;
        // The first button spans columns 16 to 32, so the click goes to column 16 + 17 / 2 = 24,
        // in the upper of its two rows.
        const int y = InfoSession::desktopTop + button.bounds.a.y;
        expectOpens(button, runWith([&](MemoryBackend& b) { b.click(x, y); }));
    }
}

TEST(InfoDialog, HotLettersPressTheirButtons) {
    for (const ButtonCase& button : buttonCases()) {
        if (button.command == 112) {
            continue; // shares the letter A with "~A~utoreninfo"
        }
        SCOPED_TRACE(button.label);
        const char32_t letter = hotLetter(button.label);
        // For "Me~n~ü" the letter ends the dialog instead of opening a page; expectOpens covers
        // that through the empty title.
        expectOpens(button, runWith([&](MemoryBackend& b) { b.alt(letter); }));
        // Buttons take no typed text, so the plain letter works as well,
        // typed in lower case (the hot letters here are plain ASCII).
        const std::string lower(1, static_cast<char>(std::tolower(static_cast<int>(letter))));
        expectOpens(button, runWith([&](MemoryBackend& b) { b.type(lower); }));
    }
}

// Two labels mark the letter A, and the button that comes first in Tab order is expected to win,
// whatever the case of the letter and with or without Alt.
TEST(InfoDialog, TheSharedLetterAOpensTheAuthorDialog) {
    for (const char* typed : {"a", "A"}) {
        EXPECT_EQ(runWith([&](MemoryBackend& b) { b.type(typed); }).opened, "Autoreninfo");
    }
    EXPECT_EQ(runWith([](MemoryBackend& b) { b.alt(U'a'); }).opened, "Autoreninfo");
    EXPECT_EQ(runWith([](MemoryBackend& b) { b.alt(U'A'); }).opened, "Autoreninfo");
    // Focus on "R~a~dix-Exchange-Sort" does not change what the letter does.
    EXPECT_EQ(runWith([](MemoryBackend& b) { b.press(Key::tab, 11).type("a"); }).opened,
              "Autoreninfo");
}

TEST(InfoDialog, EscCloseIconAndMenuEndItWithCancel) {
    // The script is a function of the backend because each case gets its own session, created only
    // inside the loop.
    struct Case {
        const char* how;
        std::function<void(MemoryBackend&)> script;
    };
    const Case cases[] = {
        {"Esc", [](MemoryBackend& b) { b.press(Key::escape); }},
        {"close icon", [](MemoryBackend& b) { b.click(3, InfoSession::desktopTop); }},
        {"Me~n~ü", [](MemoryBackend& b) { b.alt(U'n'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        InfoSession session;
        c.script(session.backend);
        EXPECT_EQ(session.runInfoDialog(), cmCancel);
        // The dialog has to end exactly with the scripted input: steps left over would mean that
        // it ended too early.
        EXPECT_TRUE(session.backend.scriptDone())
            << "it ended on the last step (a click on its release)";
        EXPECT_EQ(session.backend.escapesAfterScript(), 0);
    }
}

TEST(InfoDialog, EscOnAPageReturnsToTheUnchangedInformationDialog) {
    InfoSession session;
    std::string focusBefore;
    ScreenBuffer screenBefore;
    int pagesSeen = 0;
    // Stores the focused label and a copy of the whole screen while the dialog is untouched, for
    // expectUnchanged to compare with after each page. It has to run before the first page opens.
    const auto remember = [&] {
        focusBefore = session.focusedLabel();
        screenBefore = session.backend.screen();
    };
    const auto expectUnchanged = [&] {
        EXPECT_EQ(session.modalTitle(), "Information");
        EXPECT_EQ(session.focusedLabel(), focusBefore);
        for (int y = 0; y < ScreenBuffer::height; ++y) {
            EXPECT_EQ(session.backend.line(y), screenBefore.lineText(y)) << "line " << y;
        }
    };
    const auto pageIsOpen = [&](const std::string& title) {
        // The title is captured by value because the returned check runs later, when the parameter
        // of pageIsOpen no longer exists. The other captures refer to locals of the test, which
        // outlive the run.
        return [&, title] {
            EXPECT_EQ(session.modalTitle(), title);
            // The page covers the information dialog completely.
            for (int y = 0; y < ScreenBuffer::height; ++y) {
                // This text is a button label of the information dialog, so finding it anywhere
                // would mean that the dialog shows through.
                EXPECT_EQ(session.backend.line(y).find("Autoreninfo"), std::string::npos);
            }
            ++pagesSeen;
        };
    };
    // Three Tabs lead to Ripplesort, which is opened twice to show that Enter still works after
    // the return. Heapsort is then opened by its hot letter and closed by a click. The focus must
    // still be on Ripplesort afterwards, since the comparison uses the label stored at the start.
    session.backend.press(Key::tab, 3)
        .then(remember)
        .press(Key::enter)
        .then(pageIsOpen("Ripplesort"))
        .press(Key::escape)
        .then(expectUnchanged)
        .press(Key::enter)
        .then(pageIsOpen("Ripplesort"))
        .press(Key::escape)
        .then(expectUnchanged)
        .alt(U'h')
        .then(pageIsOpen("Heapsort"))
        .click(3, InfoSession::desktopTop)
        .then(expectUnchanged)
        .press(Key::escape);
    EXPECT_EQ(session.runInfoDialog(), cmCancel);
    // Ripplesort twice and Heapsort once; the count proves that the checks inside the script
    // really ran.
    EXPECT_EQ(pagesSeen, 3);
    EXPECT_EQ(session.backend.escapesAfterScript(), 0);
}

TEST(InfoDialog, AnUnknownCommandChangesNothing) {
    InfoSession session;
    ScreenBuffer screenBefore;
    int checks = 0;
    // Moves the focus to Quicksort, away from its starting place, so that a dialog reset by a
    // command would be noticed.
    session.backend.press(Key::tab, 5).then([&] { screenBefore = session.backend.screen(); });
    // 100 and 114 lie directly outside the page commands 101 to 113, where a wrong range limit
    // would show first; the others lie further away.
    for (int command : {0, 1, 100, 114, 200, 1000}) {
        // The command is captured by value, as the loop variable has moved on by the time the step
        // runs.
        session.backend.add(Event::commandEvent(command)).then([&, command] {
            SCOPED_TRACE(command);
            EXPECT_EQ(session.modalTitle(), "Information");
            // The information dialog is the only child of the desktop; an opened page would be a
            // second one.
            EXPECT_EQ(session.app.desktop()->childCount(), 1U);
            EXPECT_EQ(session.focusedLabel(), "~Q~uicksort");
            for (int y = 0; y < ScreenBuffer::height; ++y) {
                EXPECT_EQ(session.backend.line(y), screenBefore.lineText(y));
            }
            ++checks;
        });
    }
    session.backend.press(Key::escape);
    EXPECT_EQ(session.runInfoDialog(), cmCancel);
    EXPECT_EQ(checks, 6);
    EXPECT_EQ(session.backend.escapesAfterScript(), 0);
}

TEST(InfoDialog, HandlesAnUnknownCommandNoFurther) {
    InfoSession session;
    const std::unique_ptr<InfoDialog> dialog(newInfoDialog());
    // Passed to the dialog directly, without an event loop. The test keeps the event in a variable
    // to read back what the dialog left in it: an unknown command must remain as it was, so that
    // others can still handle it.
    Event event = Event::commandEvent(114);
    dialog->handleEvent(event);
    EXPECT_EQ(event.kind, EventKind::command);
    EXPECT_EQ(event.command, 114);
    EXPECT_FALSE(dialog->hasEnded());
    EXPECT_TRUE(session.backend.scriptDone());
    EXPECT_EQ(session.backend.escapesAfterScript(), 0);
}

TEST(InfoDialog, OpeningAndClosingEveryPageManyTimesLeavesOnlyTheDialog) {
    InfoSession session;
    int closed = 0;
    for (int round = 0; round < 20; ++round) {
        for (const ButtonCase& button : buttonCases()) {
            // The menu button would end the dialog in the middle of the script.
            if (button.opens.empty()) {
                continue;
            }
            session.backend.add(Event::commandEvent(button.command))
                .then([&, title = button.opens] {
                    EXPECT_EQ(session.modalTitle(), title);
                    // The information dialog and the page on top of it. The count must fall back
                    // to 1 after each Esc, or closed pages would pile up on the desktop.
                    EXPECT_EQ(session.app.desktop()->childCount(), 2U);
                })
                .press(Key::escape)
                .then([&] {
                    EXPECT_EQ(session.app.desktop()->childCount(), 1U);
                    ++closed;
                });
        }
    }
    session.backend.press(Key::escape);
    EXPECT_EQ(session.runInfoDialog(), cmCancel);
    // 20 rounds over the 13 buttons that open a page make 260; fewer would mean that the run ended
    // before the script did.
    EXPECT_EQ(closed, 20 * 13);
    // Checked after the run: the information dialog itself must have left the desktop as well.
    EXPECT_EQ(session.app.desktop()->childCount(), 0U);
}

} // namespace
