/*
 * Drives the main dialog with scripted keys and clicks and checks its layout, the movement of the
 * focus, the command a run ends with and the settings it stores. Settings go in through setData
 * and come out through getData as one record: count index, degree index, mask of marked
 * algorithms. Input is queued on the backend first and played when execView runs the dialog; steps
 * queued with then look at the screen or the focus in between. Tests that run the dialog once per
 * case build a new backend, application and dialog each time, so neither focus nor settings carry
 * over.
 */
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/check_boxes.h"
#include "platform/tui/dialog.h"
#include "platform/tui/radio_buttons.h"
#include "platform/tui/static_text.h"
#include "support/memory_backend.h"
#include "support/shown_algorithms.h"
#include "ui/main_dialog.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The dialog covers the desktop, which begins one line below the title line.
constexpr int desktopTop = 1;

// The six controls that take the focus, by their place in the dialog.
enum Control { counts, degrees, algorithms, start, information, ende };
// Also the index of the first static text, since the controls take places 0 to 5.
constexpr int selectableCount = 6;
constexpr int algorithmItems = 14;
// One bit for each of the 14 check boxes, bits 0 to 13: 2^14 - 1 = 16383.
constexpr std::uint16_t allAlgorithms = 16383;

// The place in this list is the index stored in the record, so index 3 stands for 600. The leading
// blanks belong to the labels and are compared too.
const std::vector<std::string> countItems{
    "  50 Grafik", " 100 Grafik", " 300 Grafik", " 600 Grafik", "1250", "2500", "5000"};
const std::vector<std::string> degreeItems{
    "unsortiert", "umgekehrt sortiert",  "sortiert", "umgekehrt vorsortiert", "vorsortiert",
    "konstant",   "2 Elem. einsortieren"};
const std::vector<std::string> algorithmLabels = shownNames();

// A data record of the three cluster values.
DataRecord values(int countIndex, int degreeIndex, int mask) {
    return {static_cast<std::uint16_t>(countIndex), static_cast<std::uint16_t>(degreeIndex),
            static_cast<std::uint16_t>(mask)};
}

// The main dialog run on a scripted backend, loaded like the program loads it.
struct MainDialogTest : ::testing::Test {
    // The application is built from the backend, so the backend has to be declared first;
    // destruction runs the other way and removes the dialog before both.
    MemoryBackend backend;
    Application app{backend};
    std::unique_ptr<Dialog> dialog{newMainDialog()};

    // Loads the settings, runs the dialog over the script given so far and
    // returns the command that ended it.
    int run(std::uint16_t countIndex = 3, std::uint16_t degreeIndex = 0, std::uint16_t mask = 1) {
        DataRecord record = values(countIndex, degreeIndex, mask);
        dialog->setData(record);
        return app.execView(dialog.get());
    }

    DataRecord data() const {
        DataRecord record;
        dialog->getData(record);
        return record;
    }

    // The place of the focused control in the dialog, or -1.
    int focused() const {
        for (std::size_t i = 0; i < dialog->childCount(); ++i) {
            if (dialog->child(i) == dialog->current()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A fresh dialog has the focus on place 0 and each Tab moves it one place on, so the number of
    // Tabs equals the place: algorithms needs 2. The call only queues the keys and has to come
    // before other input that moves the focus.
    void focusFromStart(int control) { backend.press(Key::tab, control); }
};

// Screen position of a cell given in dialog coordinates.
Point onScreen(int x, int y) {
    return {x, y + desktopTop};
}

TEST_F(MainDialogTest, ControlsStandInTabOrderAtTheirBounds) {
    EXPECT_EQ(dialog->title(), "Menü");
    EXPECT_EQ(dialog->bounds(), Rect(0, 0, 80, 23));
    ASSERT_EQ(dialog->childCount(), 10U);

    const auto* countCluster = dynamic_cast<const RadioButtons*>(dialog->child(counts));
    const auto* degreeCluster = dynamic_cast<const RadioButtons*>(dialog->child(degrees));
    const auto* algorithmCluster = dynamic_cast<const CheckBoxes*>(dialog->child(algorithms));
    ASSERT_NE(countCluster, nullptr);
    ASSERT_NE(degreeCluster, nullptr);
    ASSERT_NE(algorithmCluster, nullptr);
    // Right and bottom edges are exclusive, and each item takes one row: 6 to 13 holds seven
    // items, 6 to 20 holds fourteen.
    EXPECT_EQ(countCluster->bounds(), Rect(2, 6, 19, 13));
    EXPECT_EQ(degreeCluster->bounds(), Rect(20, 6, 48, 13));
    EXPECT_EQ(algorithmCluster->bounds(), Rect(49, 6, 78, 20));
    const struct {
        const Cluster* cluster;
        const std::vector<std::string>& items;
    } clusters[] = {{countCluster, countItems},
                    {degreeCluster, degreeItems},
                    {algorithmCluster, algorithmLabels}};
    for (const auto& c : clusters) {
        ASSERT_EQ(c.cluster->itemCount(), static_cast<int>(c.items.size()));
        for (int i = 0; i < c.cluster->itemCount(); ++i) {
            EXPECT_EQ(c.cluster->item(i), c.items[static_cast<std::size_t>(i)]);
        }
    }

    // The tildes enclose the letter that works with Alt, as in Alt+S for Start, and are part of
    // the label that is compared.
    const struct {
        Control control;
        const char* label;
        Rect bounds;
        int command;
        bool isDefault;
    } buttons[] = {{start, "~S~tart", Rect(26, 15, 43, 17), cmYes, true},
                   {information, "~I~nformation", Rect(2, 18, 19, 20), cmOk, false},
                   {ende, "~E~nde", Rect(26, 18, 43, 20), cmCancel, false}};
    for (const auto& expected : buttons) {
        SCOPED_TRACE(expected.label);
        const auto* button = dynamic_cast<const Button*>(dialog->child(expected.control));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->label(), expected.label);
        EXPECT_EQ(button->bounds(), expected.bounds);
        EXPECT_EQ(button->command(), expected.command);
        EXPECT_EQ(button->hasDefaultFlag(), expected.isDefault);
    }

    const struct {
        const char* text;
        Rect bounds;
    } texts[] = {{"Elementanzahl", Rect(4, 4, 17, 5)},
                 {"Sortiergrad des Feldes", Rect(23, 4, 45, 5)},
                 {"Sortierverfahren", Rect(56, 4, 72, 5)},
                 {"Demonstration von Sortieralgorithmen", Rect(23, 2, 59, 3)}};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].text);
        const auto* text = dynamic_cast<const StaticText*>(dialog->child(selectableCount + i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), texts[i].text);
        EXPECT_EQ(text->bounds(), texts[i].bounds);
        EXPECT_FALSE(text->canFocus());
    }
}

TEST_F(MainDialogTest, OpensWithTheFocusOnTheElementCounts) {
    EXPECT_EQ(focused(), counts);
}

TEST_F(MainDialogTest, DataRecordIsTheThreeClusterValuesInOrder) {
    const struct {
        DataRecord loaded;
        DataRecord read;
    } cases[] = {
        {values(3, 0, 1), values(3, 0, 1)},
        {values(0, 6, allAlgorithms), values(0, 6, allAlgorithms)},
        {values(6, 5, 0), values(6, 5, 0)},
        // Bits 14 and 15 belong to no check box.
        {values(4, 2, 0xFFFF), values(4, 2, allAlgorithms)},
    };
    // One dialog takes the records in turn, so each load also has to replace what the one before
    // left, such as a full mask by 0.
    for (const auto& c : cases) {
        DataRecord loaded = c.loaded;
        dialog->setData(loaded);
        EXPECT_TRUE(loaded.atEnd()) << "the dialog reads exactly three values";
        EXPECT_EQ(data(), c.read);
    }
}

TEST_F(MainDialogTest, LoadedSettingsShowAsMarkersOnTheirLines) {
    // The cells can be read only while the dialog is drawn, so the checks are queued here and
    // played by the call of run at the end of the test. They capture by reference, which holds
    // because the test is still in scope then.
    backend.then([&] {
        for (int i = 0; i < 7; ++i) {
            const Point count = onScreen(2, 6 + i);
            const Point degree = onScreen(20, 6 + i);
            // A marker takes five cells, and the label starts right behind it. The marked rows 4
            // and 5 are the indexes passed to run below.
            EXPECT_EQ(backend.text(count.x, count.y, 5), i == 4 ? " (•) " : " ( ) ") << i;
            EXPECT_EQ(backend.text(degree.x, degree.y, 5), i == 5 ? " (•) " : " ( ) ") << i;
            EXPECT_EQ(backend.text(count.x + 5, count.y, textWidth(countItems[i])), countItems[i]);
            EXPECT_EQ(backend.text(degree.x + 5, degree.y, textWidth(degreeItems[i])),
                      degreeItems[i]);
        }
        const std::uint16_t mask = 0b10'0000'1001'0001; // bits 0, 4, 7 and 13
        for (int i = 0; i < algorithmItems; ++i) {
            const Point box = onScreen(49, 6 + i);
            // The shift comes before the bit test: 8337 >> 7 is 65, which is odd, so box 7 is
            // checked; 8337 >> 5 is 260, so box 5 is not.
            const bool checked = (mask >> i & 1) != 0;
            EXPECT_EQ(backend.text(box.x, box.y, 5), checked ? " [X] " : " [ ] ") << i;
            EXPECT_EQ(backend.text(box.x + 5, box.y, textWidth(algorithmLabels[i])),
                      algorithmLabels[i]);
        }
    });
    run(4, 5, 0b10'0000'1001'0001);
}

// Seven presses for six controls: the last one shows that the round starts again. The first entry
// is the control after counts for Tab and the one before it for Shift+Tab, where it already wraps.
TEST(MainDialogFocus, TabAndShiftTabVisitTheSixControlsAndWrap) {
    const struct {
        Key key;
        std::vector<int> visits;
    } cases[] = {
        {Key::tab, {degrees, algorithms, start, information, ende, counts, degrees}},
        {Key::shiftTab, {ende, information, start, algorithms, degrees, counts, ende}},
    };
    for (const auto& c : cases) {
        MemoryBackend script;
        Application app(script);
        const std::unique_ptr<Dialog> d(newMainDialog());
        std::vector<int> visits;
        for (std::size_t i = 0; i < c.visits.size(); ++i) {
            script.press(c.key).then([&] {
                for (std::size_t k = 0; k < d->childCount(); ++k) {
                    if (d->child(k) == d->current()) {
                        visits.push_back(static_cast<int>(k));
                    }
                }
            });
        }
        // The script never closes the dialog; the backend supplies an Esc once the script is
        // played, so the command is of no interest.
        app.execView(d.get());
        EXPECT_EQ(visits, c.visits);
    }
}

TEST_F(MainDialogTest, ClicksOnTheStaticTextsLeaveTheFocusAndTheSettings) {
    focusFromStart(algorithms);
    for (Point p : {onScreen(4, 4), onScreen(16, 4), onScreen(30, 4), onScreen(60, 4),
                    onScreen(23, 2), onScreen(58, 2)}) {
        backend.click(p.x, p.y);
    }
    backend.then([&] {
        EXPECT_EQ(focused(), algorithms);
        EXPECT_EQ(app.modalView(), dialog.get());
    });
    EXPECT_EQ(run(2, 3, 5), cmCancel);
    // One Esc had to be added after the script, so no click ended the dialog.
    EXPECT_EQ(backend.escapesAfterScript(), 1);
    EXPECT_EQ(data(), values(2, 3, 5));
}

// How a run of the dialog can end: the input, given the control that has the
// focus, and the command it ends with.
struct Ending {
    std::string name;
    std::function<void(MemoryBackend&)> input;
    int command;
};

// The table is built on the first call and shared afterwards. A command of 0 is a mark for an
// ending that depends on the focused control; the test then looks it up in enterCommand, so no
// real command may be 0 here.
const std::vector<Ending>& endings() {
    static const std::vector<Ending> cases{
        {"Enter", [](MemoryBackend& b) { b.press(Key::enter); }, 0}, // depends on the focus
        {"Alt+S", [](MemoryBackend& b) { b.alt(U's'); }, cmYes},
        {"Alt+Shift+S", [](MemoryBackend& b) { b.alt(U'S'); }, cmYes},
        {"Alt+I", [](MemoryBackend& b) { b.alt(U'i'); }, cmOk},
        {"Alt+E", [](MemoryBackend& b) { b.alt(U'e'); }, cmCancel},
        {"Esc", [](MemoryBackend& b) { b.press(Key::escape); }, cmCancel},
        {"click on the close icon", [](MemoryBackend& b) { b.click(3, desktopTop); }, cmCancel},
        {"click on Start", [](MemoryBackend& b) { b.click(34, 15 + desktopTop); }, cmYes},
        {"click on Information", [](MemoryBackend& b) { b.click(10, 18 + desktopTop); }, cmOk},
        {"click on Ende", [](MemoryBackend& b) { b.click(27, 18 + desktopTop); }, cmCancel},
    };
    return cases;
}

TEST(MainDialogEnding, EveryInputEndsWithItsCommandFromEveryControl) {
    // Enter presses Start from the clusters and Start, else the focused button.
    const int enterCommand[selectableCount] = {cmYes, cmYes, cmYes, cmYes, cmOk, cmCancel};
    for (const Ending& ending : endings()) {
        // Ten endings from six controls give 60 runs, each with its own dialog and as many Tabs as
        // the number of the control.
        for (int control = 0; control < selectableCount; ++control) {
            SCOPED_TRACE(ending.name + " from control " + std::to_string(control));
            MemoryBackend backend;
            Application app(backend);
            const std::unique_ptr<Dialog> dialog(newMainDialog());
            backend.press(Key::tab, control);
            ending.input(backend);
            const int expected = ending.command != 0 ? ending.command : enterCommand[control];
            EXPECT_EQ(app.execView(dialog.get()), expected);
            // Matters most where cmCancel is expected: an input without effect would be followed
            // by the backend's own Esc and give the same command.
            EXPECT_EQ(backend.escapesAfterScript(), 0) << "ended by the input itself";
            EXPECT_EQ(app.modalView(), nullptr);
        }
    }
}

// Input that marks items of the check boxes, from their loaded mask.
struct MaskCase {
    std::string name;
    std::uint16_t loaded;
    std::function<void(MemoryBackend&)> input;
    std::uint16_t stored;
};

// Space turns the box under the cursor and Down goes on to the next. Fourteen rounds reach each
// box once and wrap back to the first, so a loaded mask m becomes 16383 - m; 1 becomes 16382.
void spaceAndDownThroughAll(MemoryBackend& b) {
    b.press(Key::tab, algorithms);
    for (int i = 0; i < algorithmItems; ++i) {
        b.type(" ").press(Key::down);
    }
}

void clickEveryItem(MemoryBackend& b) {
    for (int i = 0; i < algorithmItems; ++i) {
        const Point item = onScreen(60, 6 + i);
        b.click(item.x, item.y);
    }
}

TEST(MainDialogCheckBoxes, StoreTheMaskOfTheMarkedAlgorithms) {
    const MaskCase cases[] = {
        {"Space and Down mark all", 0, spaceAndDownThroughAll, allAlgorithms},
        {"Space and Down clear all", allAlgorithms, spaceAndDownThroughAll, 0},
        {"Space and Down turn every box", 1, spaceAndDownThroughAll, allAlgorithms - 1},
        {"clicks mark all", 0, clickEveryItem, allAlgorithms},
        {"clicks clear all", allAlgorithms, clickEveryItem, 0},
        {"Down wraps from the last item to the first", 0,
         [](MemoryBackend& b) {
             // Fourteen Downs over 14 items lead back to the first, so Space marks bit 0 and the
             // mask is 1.
             b.press(Key::tab, algorithms).press(Key::down, algorithmItems).type(" ");
         },
         1},
        {"Up wraps from the first item to the last", 0,
         [](MemoryBackend& b) { b.press(Key::tab, algorithms).press(Key::up).type(" "); }, 1 << 13},
        {"a click on a box's marker column", 0,
         [](MemoryBackend& b) { b.click(51, 6 + 12 + desktopTop); }, 1 << 12},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBackend backend;
        Application app(backend);
        const std::unique_ptr<Dialog> dialog(newMainDialog());
        DataRecord record = values(3, 0, c.loaded);
        dialog->setData(record);
        c.input(backend);
        // Alt+S ends the run from whichever control the input left focused, and the record is read
        // from the dialog afterwards.
        backend.alt(U's');
        EXPECT_EQ(app.execView(dialog.get()), cmYes);
        DataRecord stored;
        dialog->getData(stored);
        EXPECT_EQ(stored, values(3, 0, c.stored));
    }
}

TEST(MainDialogRadioButtons, SelectWithArrowsAndClicks) {
    // The runs load count 3 and degree 0 and start on the counts: four Downs pass 4, 5 and 6 and
    // end on 0, three Ups pass 2 and 1 and end on 0. The mask 1 has to come back unchanged each
    // time.
    const struct {
        std::string name;
        std::function<void(MemoryBackend&)> input;
        DataRecord stored;
    } cases[] = {
        {"Down selects the next count", [](MemoryBackend& b) { b.press(Key::down); },
         values(4, 0, 1)},
        {"Down wraps from 5000 to 50", [](MemoryBackend& b) { b.press(Key::down, 4); },
         values(0, 0, 1)},
        {"Up selects the previous count", [](MemoryBackend& b) { b.press(Key::up, 3); },
         values(0, 0, 1)},
        {"Up wraps from the first degree to the last",
         [](MemoryBackend& b) { b.press(Key::tab).press(Key::up); }, values(3, 6, 1)},
        {"a click selects the count on its line",
         [](MemoryBackend& b) { b.click(8, 6 + 6 + desktopTop); }, values(6, 0, 1)},
        {"a click selects the degree on its line",
         [](MemoryBackend& b) { b.click(30, 6 + 5 + desktopTop); }, values(3, 5, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBackend backend;
        Application app(backend);
        const std::unique_ptr<Dialog> dialog(newMainDialog());
        DataRecord record = values(3, 0, 1);
        dialog->setData(record);
        c.input(backend);
        // Esc ends the run with cmCancel, yet the dialog keeps the new selection; dropping it is
        // up to the caller.
        backend.press(Key::escape);
        EXPECT_EQ(app.execView(dialog.get()), cmCancel);
        DataRecord stored;
        dialog->getData(stored);
        EXPECT_EQ(stored, c.stored);
    }
}

TEST_F(MainDialogTest, SelectionMarkerFollowsTheArrowKeys) {
    backend.press(Key::down).then([&] {
        // Index 3 is the default of run, on row 9; Down moves the mark to row 10 and has to clear
        // the old one.
        const Point old = onScreen(2, 6 + 3);
        const Point now = onScreen(2, 6 + 4);
        EXPECT_EQ(backend.text(old.x, old.y, 5), " ( ) ");
        EXPECT_EQ(backend.text(now.x, now.y, 5), " (•) ");
    });
    run();
}

} // namespace
