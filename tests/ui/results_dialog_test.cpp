/*
 * Checks the results dialog: 42 disabled fields in 14 rows of three, a Menu button and static
 * texts. The field texts come in through setData row by row, but the two run lines come from the
 * element count and sortSettings, which are therefore set before newResultsDialog builds the
 * dialog. Input is queued on the backend and played by execView. Each tested way out gives
 * cmCancel, so the tests also count the Esc the backend adds once its script is empty; that count
 * tells an input that closed the dialog from one that did nothing.
 */
#include "data/elements.h"
#include "model/sort_settings.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/dialog.h"
#include "platform/tui/input_line.h"
#include "platform/tui/static_text.h"
#include "support/memory_backend.h"
#include "support/program_records.h"
#include "support/shown_algorithms.h"
#include "ui/results_dialog.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The dialog covers the desktop, which begins one line below the title line.
constexpr int desktopTop = 1;
constexpr int rows = 14;
constexpr int fieldCount = 3 * rows;
constexpr int fieldLefts[] = {29, 45, 61};
// The fields take places 0 to 41, so the button is child 42 and the static texts begin at 43.
constexpr std::size_t menuButton = fieldCount;

// A text of ten characters that names its field by row and column.
std::string fieldText(int row, int column) {
    // Row and column go into one number and dots fill the rest: row 3, column 1 gives F301 and six
    // dots, row 14, column 2 gives F1402 and five. The full ten characters use up the field's
    // maximum length.
    std::string text = "F";
    text.append(std::to_string(100 * row + column));
    text.append(10 - text.size(), '.');
    return text;
}

DataRecord namedFields() {
    DataRecord record;
    // This order has to match the child order of the fields, since the record carries no row or
    // column.
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < 3; ++column) {
            record.addText(fieldText(row, column));
        }
    }
    return record;
}

struct ResultsDialogTest : ::testing::Test {
    ScopedProgramRecords records;
    MemoryBackend backend;
    Application app{backend};
    std::unique_ptr<Dialog> dialog;

    // The dialog is made in the body because its texts depend on the settings; a member
    // initializer would build it before they are set. The degree index is set after the reset so
    // that the reset cannot overwrite it.
    ResultsDialogTest() {
        setElementCount(1250);
        resetSortSettings();
        sortSettings.degreeIndex = 2;
        dialog.reset(newResultsDialog());
    }

    // Takes the record by value, so loading it leaves the caller's copy alone.
    int run(DataRecord record = namedFields()) {
        dialog->setData(record);
        return app.execView(dialog.get());
    }

    DataRecord data() const {
        DataRecord record;
        dialog->getData(record);
        return record;
    }

    // Takes dialog rows and adds the desktop's offset itself; a direct call to backend.text has to
    // add it.
    bool showsAt(int x, int y, const std::string& text) const {
        return backend.text(x, y + desktopTop, textWidth(text)) == text;
    }
};

TEST_F(ResultsDialogTest, FieldsAreFortyTwoDisabledLinesRowByRow) {
    EXPECT_EQ(dialog->title(), "Auswertung");
    EXPECT_EQ(dialog->bounds(), Rect(0, 0, 80, 23));
    // 42 fields, the button, 3 headings, 14 row labels and 2 run lines make 62 children.
    ASSERT_EQ(dialog->childCount(), static_cast<std::size_t>(fieldCount + 1 + 3 + rows + 2));
    for (int row = 1; row <= rows; ++row) {
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
            const std::size_t index = static_cast<std::size_t>(3 * (row - 1) + column);
            const auto* field = dynamic_cast<const InputLine*>(dialog->child(index));
            ASSERT_NE(field, nullptr);
            const int left = fieldLefts[column];
            // Row 1 stands in dialog row 4 and row 14 in row 17. Twelve cells hold ten characters
            // and a blank at either side.
            EXPECT_EQ(field->bounds(), Rect(left, 3 + row, left + 12, 4 + row));
            EXPECT_EQ(field->maxLength(), 10);
            EXPECT_TRUE(field->isDisabled());
        }
    }
    const auto* menu = dynamic_cast<const Button*>(dialog->child(menuButton));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->label(), "~M~enu");
    EXPECT_EQ(menu->bounds(), Rect(60, 20, 73, 22));
    EXPECT_EQ(menu->command(), cmCancel);
    EXPECT_FALSE(menu->hasDefaultFlag());
    EXPECT_EQ(dialog->current(), menu);
}

TEST_F(ResultsDialogTest, HeadingsRowLabelsAndRunLinesStandAtTheirBounds) {
    struct Text {
        std::string text;
        Rect bounds;
    };
    // Listed in the order of the children, because the loop below pairs entry i with child 43 + i.
    std::vector<Text> expected{{"Vergleiche", Rect(30, 2, 40, 3)},
                               {"Operationen", Rect(45, 2, 58, 3)},
                               {"Laufzeit (min)", Rect(63, 2, 78, 3)}};
    for (int row = 1; row <= rows; ++row) {
        const std::string label = shownAlgorithms[static_cast<std::size_t>(row - 1)].name;
        expected.push_back({label, Rect(2, 3 + row, 2 + textWidth(label), 4 + row)});
    }
    expected.push_back({"Feldelemente: 1250", Rect(4, 20, 25, 21)});
    // The two leading blanks put the colon under the one of the line above, both at the 13th
    // character.
    expected.push_back({"  Feldstatus: sortiert", Rect(4, 21, 45, 22)});
    ASSERT_EQ(dialog->childCount(), menuButton + 1 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        const auto* text = dynamic_cast<const StaticText*>(dialog->child(menuButton + 1 + i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), expected[i].text);
        EXPECT_EQ(text->bounds(), expected[i].bounds);
    }
    backend.then([&] {
        for (const Text& t : expected) {
            EXPECT_TRUE(showsAt(t.bounds.a.x, t.bounds.a.y, t.text)) << t.text;
        }
        EXPECT_NE(backend.line(desktopTop).find(" Auswertung "), std::string::npos);
    });
    run();
}

TEST_F(ResultsDialogTest, LoadedTextsShowFromTheSecondCellOfTheirFields) {
    backend.then([&] {
        for (int row = 1; row <= rows; ++row) {
            for (int column = 0; column < 3; ++column) {
                const int left = fieldLefts[column];
                const int y = 3 + row;
                // A blank first cell, the ten characters, a blank last cell.
                std::string cells(12, ' ');
                // Replacing ten cells by ten characters keeps the length at 12 and the outer
                // blanks in place.
                cells.replace(1, 10, fieldText(row, column));
                EXPECT_TRUE(showsAt(left, y, cells))
                    << "row " << row << " column " << column << ": "
                    << backend.text(left, y + desktopTop, 12);
            }
        }
    });
    run();
    EXPECT_EQ(data(), namedFields()) << "the fields are shown, not changed";
}

TEST_F(ResultsDialogTest, EmptyRowsShowEmptyFields) {
    DataRecord record;
    for (int i = 0; i < fieldCount; ++i) {
        // Integer division picks fields 12 to 14, the fifth row, which stands in dialog row 8.
        record.addText(i / 3 == 4 ? "17" : "");
    }
    backend.then([&] {
        EXPECT_TRUE(showsAt(29, 4, std::string(12, ' ')));
        EXPECT_TRUE(showsAt(29, 8, " 17" + std::string(9, ' ')));
        EXPECT_TRUE(showsAt(61, 17, std::string(12, ' ')));
    });
    run(record);
}

// Input that ends the dialog; every way ends it with cmCancel.
struct Ending {
    std::string name;
    std::function<void(MemoryBackend&)> input;
};

TEST(ResultsDialogEnding, MenuClickHotKeyEnterEscAndCloseIconGiveCancel) {
    // Enter and Space reach Menu because it has the focus; it carries no default flag.
    const Ending endings[] = {
        {"click on Menu", [](MemoryBackend& b) { b.click(66, 20 + desktopTop); }},
        {"Alt+M", [](MemoryBackend& b) { b.alt(U'm'); }},
        {"Enter", [](MemoryBackend& b) { b.press(Key::enter); }},
        {"Space", [](MemoryBackend& b) { b.type(" "); }},
        {"Esc", [](MemoryBackend& b) { b.press(Key::escape); }},
        {"click on the close icon", [](MemoryBackend& b) { b.click(3, desktopTop); }},
        {"Enter after Tab and a click on a field",
         [](MemoryBackend& b) { b.press(Key::tab).click(35, 4 + desktopTop).press(Key::enter); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        MemoryBackend backend;
        Application app(backend);
        const std::unique_ptr<Dialog> dialog(newResultsDialog());
        ending.input(backend);
        EXPECT_EQ(app.execView(dialog.get()), cmCancel);
        EXPECT_EQ(backend.escapesAfterScript(), 0) << "ended by the input itself";
    }
}

TEST_F(ResultsDialogTest, FocusStaysOnMenuAndTheFieldsCannotBeEdited) {
    const View* menu = dialog->child(menuButton);
    const Ending inputs[] = {
        {"Tab", [](MemoryBackend& b) { b.press(Key::tab, 3); }},
        {"Shift+Tab", [](MemoryBackend& b) { b.press(Key::shiftTab, 3); }},
        {"clicks on fields of every column",
         [](MemoryBackend& b) {
             b.click(30, 4 + desktopTop).click(50, 9 + desktopTop).click(72, 17 + desktopTop);
         }},
        {"typing after a click on a field",
         [](MemoryBackend& b) {
             b.click(31, 4 + desktopTop).type("99").press(Key::backspace).press(Key::del);
         }},
        {"clicks on labels and headings",
         [](MemoryBackend& b) { b.click(4, 4 + desktopTop).click(33, 2 + desktopTop); }},
    };
    // The inputs are queued one after another for a single run, each followed by a check, so a
    // later one meets whatever state the earlier ones left.
    for (const Ending& input : inputs) {
        input.input(backend);
        // The name is copied because the loop variable input is gone by the time the step runs;
        // the other captures outlive the run.
        backend.then([&, name = input.name] {
            EXPECT_EQ(app.modalView(), dialog.get()) << name;
            EXPECT_EQ(dialog->current(), menu) << name;
            EXPECT_EQ(data(), namedFields()) << name;
        });
    }
    EXPECT_EQ(run(), cmCancel);
    // Exactly one added Esc means none of the inputs closed the dialog.
    EXPECT_EQ(backend.escapesAfterScript(), 1);
}

TEST(ResultsDialogRunLines, NameTheElementCountAndTheDegreeOfTheRun) {
    const struct {
        std::int16_t count;
        std::int16_t degree;
        const char* elements;
        const char* status;
    } cases[] = {
        {5000, 5, "Feldelemente: 5000", "  Feldstatus: konstant"},
        {50, 0, "Feldelemente: 50", "  Feldstatus: unsortiert"},
        {100, 1, "Feldelemente: 100", "  Feldstatus: umgekehrt sortiert"},
        {300, 2, "Feldelemente: 300", "  Feldstatus: sortiert"},
        {600, 3, "Feldelemente: 600", "  Feldstatus: umgekehrt vorsortiert"},
        {1250, 4, "Feldelemente: 1250", "  Feldstatus: vorsortiert"},
        {2500, 6, "Feldelemente: 2500", "  Feldstatus: 2 Elem. einsortieren"},
    };
    const ScopedProgramRecords records;
    // The settings are set before each new dialog is built, as the run lines are taken from them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        MemoryBackend backend;
        Application app(backend);
        setElementCount(c.count);
        sortSettings.degreeIndex = c.degree;
        const std::unique_ptr<Dialog> dialog(newResultsDialog());
        backend.then([&] {
            // Compares the full width of the line, so nothing may follow the text: "Feldelemente:
            // 50" has 16 characters and gets 5 blanks.
            EXPECT_EQ(backend.text(4, 20 + desktopTop, 21),
                      c.elements + std::string(21 - textWidth(c.elements), ' '));
            EXPECT_EQ(backend.text(4, 21 + desktopTop, 41),
                      c.status + std::string(41 - textWidth(c.status), ' '));
        });
        app.execView(dialog.get());
    }
}

} // namespace
