/*
 * Builds the results screen as a grid of read-only fields, three per algorithm, with labels placed
 * by the same row formula. The run's description is read from the global element count and
 * settings while building, so both must still be those of the run shown.
 */
#include "ui/results_dialog.h"

#include "data/elements.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/tui/button.h"
#include "platform/tui/dialog.h"
#include "platform/tui/input_line.h"
#include "platform/tui/screen_buffer.h"
#include "platform/tui/static_text.h"

#include <string>

namespace {

// Inserts row by row, left to right: row 1 lies on y = 4, row 14 on y = 17. Loaded texts have to
// come in this order.
void insertResultFields(Dialog& dialog) {
    constexpr int columns[] = {29, 45, 61};
    for (int row = 1; row <= algorithmCount; ++row) {
        const int y = 3 + row;
        for (int left : columns) {
            auto* field = new InputLine(Rect(left, y, left + 12, y + 1), maxResultTextLength);
            field->setDisabled(true);
            dialog.insert(field);
        }
    }
}

void insertRowLabels(Dialog& dialog) {
    for (int bit = 0; bit < algorithmCount; ++bit) {
        const char* label = algorithmCatalogue[bit].label;
        const int y = 3 + resultRowOf(bit);
        // Measured in screen columns, since a UTF-8 label can have more bytes than columns.
        dialog.insert(new StaticText(Rect(2, y, 2 + textWidth(label), y + 1), label));
    }
}

} // namespace

Dialog* newResultsDialog() {
    auto* dialog = new Dialog(Rect(0, 0, 80, 23), "Auswertung");
    insertResultFields(*dialog);
    dialog->insert(new Button(Rect(60, 20, 73, 22), "~M~enu", cmCancel));
    dialog->insert(new StaticText(Rect(30, 2, 40, 3), "Vergleiche"));
    dialog->insert(new StaticText(Rect(45, 2, 58, 3), "Operationen"));
    dialog->insert(new StaticText(Rect(63, 2, 78, 3), "Laufzeit (min)"));
    insertRowLabels(*dialog);
    dialog->insert(
        new StaticText(Rect(4, 20, 25, 21), "Feldelemente: " + std::to_string(elementCount)));
    // The two leading blanks align both colons: 2 + 11 characters match the 13 of "Feldelemente:".
    dialog->insert(new StaticText(Rect(4, 21, 45, 22), std::string("  Feldstatus: ") +
                                                           degreeNames[sortSettings.degreeIndex]));
    // Lands on the button, as the fields are disabled.
    dialog->selectNext(true);
    return dialog;
}
