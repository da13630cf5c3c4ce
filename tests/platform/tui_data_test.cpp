/*
 * Checks how a dialog exchanges data with its controls through a sequential record of numbers and
 * texts. A dialog holding two clusters and two input lines, mixed with controls that carry no
 * data, is filled from a record and then read back or drawn. Reading moves a position through the
 * record, so the order of its fields must match the insertion order of the controls.
 */
#include "tui_fixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Controls with data, in an order that mixes them with controls without.
struct DataDialog {
    Dialog dialog{Rect(0, 0, 80, 23), "Daten"};
    // Seven items give the valid indices 0 to 6, and the fourteen check boxes below give the mask
    // 2^14 - 1 = 16383; the expected records rest on both.
    RadioButtons* counts = new RadioButtons(Rect(2, 6, 19, 13), numberedItems("Anzahl", 7));
    CheckBoxes* algorithms = new CheckBoxes(Rect(49, 6, 78, 20), numberedItems("Verfahren", 14));
    InputLine* first = new InputLine(Rect(29, 4, 41, 5), 10);
    InputLine* second = new InputLine(Rect(45, 4, 57, 5), 10);

    DataDialog() {
        // The text and the button take up no field, so the record is index, mask, text, text.
        dialog.insert(new StaticText(Rect(4, 4, 17, 5), "Elementanzahl"));
        dialog.insert(counts);
        dialog.insert(new Button(Rect(26, 15, 43, 17), "~S~tart", cmYes, Button::isDefault));
        dialog.insert(algorithms);
        dialog.insert(first);
        dialog.insert(second);
    }

    DataRecord data() const {
        DataRecord record;
        dialog.getData(record);
        return record;
    }
};

TEST(DataTest, SetDataFillsTheControlsInInsertionOrderAndGetDataReadsThemBack) {
    const struct {
        const char* name;
        DataRecord in;
        DataRecord out;
    } cases[] = {
        {"plain values",
         {std::uint16_t{3}, std::uint16_t{1}, "12345", "--:--,--"},
         {std::uint16_t{3}, std::uint16_t{1}, "12345", "--:--,--"}},
        {"all fourteen check boxes",
         {std::uint16_t{6}, std::uint16_t{16383}, "", ""},
         {std::uint16_t{6}, std::uint16_t{16383}, "", ""}},
        {"bits without a check box are dropped",
         {std::uint16_t{0}, std::uint16_t{0xFFFF}, "", ""},
         {std::uint16_t{0}, std::uint16_t{16383}, "", ""}},
        {"an index past the last item selects the last",
         {std::uint16_t{9}, std::uint16_t{0}, "", ""},
         {std::uint16_t{6}, std::uint16_t{0}, "", ""}},
        {"texts are cut to the maximum length in characters",
         {std::uint16_t{0}, std::uint16_t{0}, "12345678901", "äöüÄÖÜßäöüÄ"},
         {std::uint16_t{0}, std::uint16_t{0}, "1234567890", "äöüÄÖÜßäöü"}},
    };
    for (const auto& c : cases) {
        DataDialog d;
        // Loading advances the read position, so the constant case is copied first.
        DataRecord in = c.in;
        d.dialog.setData(in);
        // Reaching the end shows that the controls together took exactly the four fields.
        EXPECT_TRUE(in.atEnd()) << c.name;
        EXPECT_EQ(d.data(), c.out) << c.name;
    }
}

TEST(DataTest, ControlsShowTheLoadedData) {
    MemoryBackend backend;
    Application app(backend);
    DataDialog d;
    DataRecord in{std::uint16_t{2}, std::uint16_t{0b101}, "42", "00:01,50"};
    d.dialog.setData(in);
    backend.then([&] {
        // Controls stand one line lower on the screen than on the desktop.
        EXPECT_EQ(backend.text(2, 7, 5), " ( ) ");
        EXPECT_EQ(backend.text(2, 9, 5), " (•) ");
        EXPECT_EQ(backend.text(49, 7, 5), " [X] ");
        EXPECT_EQ(backend.text(49, 8, 5), " [ ] ");
        EXPECT_EQ(backend.text(49, 9, 5), " [X] ");
        EXPECT_EQ(backend.text(29, 5, 12), " 42         ");
        EXPECT_EQ(backend.text(45, 5, 12), " 00:01,50   ");
    });
    app.execView(&d.dialog);
}

TEST(DataTest, ARecordOfTheWrongShapeIsRejected) {
    // One field too many, one too few, and a text where the first cluster expects a number.
    const DataRecord cases[] = {
        {std::uint16_t{1}, std::uint16_t{2}, std::uint16_t{3}, "x"},
        {std::uint16_t{1}, std::uint16_t{2}, "x"},
        {"x", std::uint16_t{2}, "y", "z"},
    };
    for (const DataRecord& c : cases) {
        DataDialog d;
        DataRecord in = c;
        EXPECT_THROW(d.dialog.setData(in), std::logic_error);
    }
}

TEST(DataTest, RecordReadsInOrderAndRewinds) {
    DataRecord record;
    record.addValue(7);
    record.addText("Bubble Sort");
    EXPECT_EQ(record.size(), 2U);
    EXPECT_EQ(record.readValue(), 7);
    EXPECT_EQ(record.readText(), "Bubble Sort");
    EXPECT_TRUE(record.atEnd());
    EXPECT_THROW(record.readValue(), std::logic_error);
    // The position is back at the number 7, so it is now the type that makes reading a text throw.
    record.rewind();
    EXPECT_THROW(record.readText(), std::logic_error);
}

} // namespace
