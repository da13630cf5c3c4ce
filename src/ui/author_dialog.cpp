#include "ui/author_dialog.h"

#include "platform/tui/dialog.h"
#include "platform/tui/screen_buffer.h"
#include "platform/tui/static_text.h"
#include "ui/authors.h"

#include <cstddef>
#include <string_view>

namespace {

constexpr std::string_view heading = "Die Autoren von TAVI_TM sind";

// Every box is exactly as wide as its text: the heading and the first line
// are centred on one column, the next three end at the left column's edge,
// the last three start at the right column's edge, one line every two rows.
constexpr int centre = 36;
constexpr int leftColumnEnd = 32;
constexpr int rightColumnStart = 38;
constexpr int headingRow = 3;
constexpr int firstLineRow = 6;
constexpr int firstColumnRow = 8;
constexpr std::size_t columnLength = 3;

int columnRow(std::size_t index) {
    return firstColumnRow + 2 * static_cast<int>(index);
}

void insertText(Dialog& dialog, int left, int row, std::string_view text) {
    dialog.insert(
        new StaticText(Rect(left, row, left + textWidth(text), row + 1), std::string(text)));
}

void insertCentred(Dialog& dialog, int row, std::string_view text) {
    insertText(dialog, centre - textWidth(text) / 2, row, text);
}

} // namespace

Dialog* newAuthorDialog() {
    auto* dialog = new Dialog(Rect(3, 3, 76, 19), "Autoreninfo");
    const auto& lines = authorLines();
    insertCentred(*dialog, headingRow, heading);
    insertCentred(*dialog, firstLineRow, lines[0]);
    for (std::size_t i = 0; i < columnLength; ++i) {
        const std::string_view line = lines[1 + i];
        insertText(*dialog, leftColumnEnd - textWidth(line), columnRow(i), line);
    }
    for (std::size_t i = 0; i < columnLength; ++i) {
        insertText(*dialog, rightColumnStart, columnRow(i), lines[1 + columnLength + i]);
    }
    return dialog;
}
