/*
 * Checks what the program shows at its start and what its constructor leaves behind. Two tests
 * hand their checks to the session's backend before calling mainLoop, because the dialog and the
 * drawn lines are examined from inside the running loop. The other two never start the loop and
 * look at the bars, the global settings and the result table straight after construction. Expected
 * texts sit in small tables in dialog coordinates and are shifted to screen lines when compared.
 */
#include "app_session.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/tui/menu_bar.h"
#include "platform/tui/status_line.h"
#include "support/shown_algorithms.h"
#include "ui/authors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int top = AppSession::desktopTop;

// A text of the main dialog at its place, in dialog coordinates.
struct Placed {
    int x;
    int y;
    std::string text;
};

// Every item text, heading and marker box the main dialog shows at start:
// 600 elements, "unsortiert" and only "Bubble Sort".
std::vector<Placed> startTexts() {
    std::vector<Placed> texts{
        {4, 4, "Elementanzahl"},
        {23, 4, "Sortiergrad des Feldes"},
        {56, 4, "Sortierverfahren"},
        {23, 2, "Demonstration von Sortieralgorithmen"},
    };
    const char* counts[] = {"  50 Grafik", " 100 Grafik", " 300 Grafik", " 600 Grafik",
                            "1250",        "2500",        "5000"};
    const char* degrees[] = {
        "unsortiert", "umgekehrt sortiert",  "sortiert", "umgekehrt vorsortiert", "vorsortiert",
        "konstant",   "2 Elem. einsortieren"};
    // Both radio columns have seven rows, starting at y 6. The marker is part of the expected
    // text, so a mark on the wrong row fails too: index 3 is 600 elements, index 0 is
    // "unsortiert".
    for (int i = 0; i < 7; ++i) {
        texts.push_back({2, 6 + i, std::string(i == 3 ? " (•) " : " ( ) ") + counts[i]});
        texts.push_back({20, 6 + i, std::string(i == 0 ? " (•) " : " ( ) ") + degrees[i]});
    }
    for (int i = 0; i < 14; ++i) {
        texts.push_back(
            {49, 6 + i, std::string(i == 0 ? " [X] " : " [ ] ") + shownAlgorithms[i].name});
    }
    return texts;
}

// The button labels, somewhere on the top line of their faces.
struct ButtonFace {
    Rect bounds;
    std::string label;
};

const ButtonFace buttonFaces[] = {{Rect(26, 15, 43, 17), "Start"},
                                  {Rect(2, 18, 19, 20), "Information"},
                                  {Rect(26, 18, 43, 20), "Ende"}};

TEST(StartScreen, MainDialogShowsTheDefaultsAndEveryControlAtItsPlace) {
    AppSession session;
    // Set inside the callback and checked after the loop. Without it the test would pass if the
    // callback never ran, since its expectations would never be evaluated.
    bool shown = false;
    session.backend.then([&] {
        shown = true;
        EXPECT_EQ(session.modalTitle(), "Menü");
        EXPECT_EQ(session.app.modalView()->bounds(), Rect(0, 0, 80, 23));
        EXPECT_EQ(session.focusedIndex(), 0) << "the element counts have the focus";
        // The frame covers screen lines 1 to 23, its title in the middle of the top.
        EXPECT_EQ(session.backend.character(0, 1), U'╔');
        EXPECT_EQ(session.backend.character(79, 1), U'╗');
        EXPECT_EQ(session.backend.character(0, 23), U'╚');
        EXPECT_EQ(session.backend.character(79, 23), U'╝');
        // The title with its blanks is 6 columns wide, so centring it in 80 gives (80 - 6) / 2 =
        // 37.
        EXPECT_TRUE(session.showsAt(37, 1, " Menü ")) << session.backend.line(1);
        EXPECT_TRUE(session.showsAt(2, 1, "[■]"));
        for (const Placed& p : startTexts()) {
            EXPECT_TRUE(session.showsAt(p.x, p.y + top, p.text))
                << p.text << " at " << p.x << "," << p.y << ": "
                << session.backend.text(p.x, p.y + top, textWidth(p.text));
        }
        for (const ButtonFace& button : buttonFaces) {
            // Reads the whole top line of the face and searches it, so the label's exact column
            // within the button is left open.
            const std::string face = session.backend.text(
                button.bounds.a.x, button.bounds.a.y + top, button.bounds.width());
            EXPECT_NE(face.find(button.label), std::string::npos) << face;
        }
    });
    session.app.mainLoop();
    EXPECT_TRUE(shown);
}

TEST(StartScreen, TitleLineShowsTheNameInTheMiddleAndStatusLineTheAuthors) {
    AppSession session;
    session.backend.then([&] {
        EXPECT_EQ(session.backend.line(0),
                  std::string(36, ' ') + "TAVI (TM)" + std::string(35, ' '));
        const std::string notice(statusNotice());
        // Each status item is expected with one blank on either side, which makes two blanks
        // between the notice and the initials.
        const std::string items = " " + notice + "  " + statusInitials() + " ";
        const std::string status = session.backend.line(24);
        EXPECT_EQ(status, items + std::string(80 - textWidth(items), ' '));
        // The comparison above would also hold for empty texts, so both are required to have
        // content.
        EXPECT_FALSE(notice.empty());
        EXPECT_FALSE(statusInitials().empty());
    });
    session.app.mainLoop();
}

TEST(StartScreen, TitleLineIsADisabledBarOfTwoEntriesAndStatusLineHasNoCommands) {
    AppSession session;
    const MenuBar* bar = session.app.menuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isDisabled());
    EXPECT_EQ(bar->bounds(), Rect(0, 0, 80, 1));
    ASSERT_EQ(bar->entries().size(), 2U);
    // The entries bring 21 + 11 = 32 blanks before the name; the drawn line has 36, so drawing the
    // bar adds four columns.
    EXPECT_EQ(bar->entries()[0].text, std::string(21, ' '));
    EXPECT_EQ(bar->entries()[1].text, "           TAVI (TM)");
    for (const MenuEntry& entry : bar->entries()) {
        EXPECT_EQ(entry.command, 0);
        EXPECT_EQ(entry.helpContext, 0);
    }
    const StatusLine* status = session.app.statusLine();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->bounds(), Rect(0, 24, 80, 25));
    ASSERT_EQ(status->items().size(), 2U);
    for (const StatusItem& item : status->items()) {
        EXPECT_EQ(item.key, Key::none);
        EXPECT_EQ(item.command, 0);
    }
}

TEST(StartScreen, ConstructorEmptiesTheResultsAndSetsTheDefaultSettings) {
    const ScopedProgramRecords records;
    // All three values differ from the expected defaults 3, 0 and 1, so a setting the constructor
    // failed to write would show. The two result rows do the same for the table.
    sortSettings = {6, 6, 0};
    writeResultRow(0, 0, 1, "1", "2", "--:--,--");
    writeResultRow(6, 6, 16, "1", "2", "00:00,01");
    AppSession session;
    EXPECT_EQ(sortSettings.countIndex, 3);
    EXPECT_EQ(sortSettings.degreeIndex, 0);
    EXPECT_EQ(sortSettings.algorithmMask, 1);
    for (const auto& blocks : resultTable) {
        for (const ResultBlock& block : blocks) {
            for (const ResultRow& row : block.rows) {
                EXPECT_TRUE(row.comparisonsText.empty() && row.operationsText.empty() &&
                            row.timeText.empty());
            }
        }
    }
    EXPECT_EQ(Application::instance(), &session.app);
    // The main loop has not run, so no dialog may be open yet.
    EXPECT_EQ(session.app.modalView(), nullptr);
    EXPECT_GE(session.backend.flushes(), 1) << "title line, desktop and status line at once";
    EXPECT_EQ(session.backend.character(40, 12), U'░');
}

} // namespace
