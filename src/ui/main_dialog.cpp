/*
 * Lays out the start menu as a tree of heap-allocated controls handed to one dialog. The choices
 * come from the model's label tables, so control contents follow those tables while the
 * coordinates are fixed here. No selection is set; the dialog goes to the caller before it is run.
 */
#include "ui/main_dialog.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "platform/tui/button.h"
#include "platform/tui/check_boxes.h"
#include "platform/tui/dialog.h"
#include "platform/tui/radio_buttons.h"
#include "platform/tui/static_text.h"

#include <string>
#include <vector>

namespace {

// Keeps catalogue order, so check box i stands for the algorithm with bit i.
std::vector<std::string> algorithmLabels() {
    std::vector<std::string> labels;
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        labels.emplace_back(entry.label);
    }
    return labels;
}

} // namespace

Dialog* newMainDialog() {
    auto* dialog = new Dialog(Rect(0, 0, 80, 23), "Menü");
    dialog->insert(new RadioButtons(Rect(2, 6, 19, 13),
                                    {elementCountLabels.begin(), elementCountLabels.end()}));
    dialog->insert(new RadioButtons(Rect(20, 6, 48, 13), {degreeNames.begin(), degreeNames.end()}));
    // Rows 6 to 19 give 20 - 6 = 14 places, one per algorithm.
    dialog->insert(new CheckBoxes(Rect(49, 6, 78, 20), algorithmLabels()));
    dialog->insert(new Button(Rect(26, 15, 43, 17), "~S~tart", cmStart, Button::isDefault));
    dialog->insert(new Button(Rect(2, 18, 19, 20), "~I~nformation", cmInformation));
    dialog->insert(new Button(Rect(26, 18, 43, 20), "~E~nde", cmEnd));
    dialog->insert(new StaticText(Rect(4, 4, 17, 5), "Elementanzahl"));
    dialog->insert(new StaticText(Rect(23, 4, 45, 5), "Sortiergrad des Feldes"));
    dialog->insert(new StaticText(Rect(56, 4, 72, 5), "Sortierverfahren"));
    dialog->insert(new StaticText(Rect(23, 2, 59, 3), "Demonstration von Sortieralgorithmen"));
    // Comes last because the focus can only go to a control already inserted.
    dialog->selectNext(true);
    return dialog;
}
