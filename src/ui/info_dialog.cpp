/*
 * Builds the information menu from a table of buttons and opens the page that belongs to a pressed
 * one. Each table row carries a command made from an InfoPage, and handleEvent turns that command
 * back into the page. The author page has its own dialog, while the others share the text page
 * dialog.
 */
#include "ui/info_dialog.h"

#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "ui/author_dialog.h"
#include "ui/text_page_dialog.h"

#include <memory>

namespace {

// Rectangle in the dialog's coordinates; the tildes in the label enclose its shortcut letter.
struct PageButton {
    int left, top, right, bottom;
    const char* label;
    int command; // the command of an InfoPage, or cmCancel
};

// In Tab order. "~A~utoreninfo" comes before "R~a~dix-Exchange-Sort", so the
// letter A they share presses "~A~utoreninfo".
constexpr PageButton pageButtons[] = {
    {16, 4, 33, 6, "A~l~lgemeines", commandOf(InfoPage::general)},
    {43, 4, 60, 6, "~A~utoreninfo", commandOf(InfoPage::authors)},
    {6, 8, 31, 10, "~B~ubblesort", commandOf(InfoPage::bubbleSort)},
    {6, 10, 31, 12, "~R~ipplesort", commandOf(InfoPage::rippleSort)},
    {6, 12, 31, 14, "~S~hakersort", commandOf(InfoPage::shakerSort)},
    {6, 14, 31, 16, "~Q~uicksort", commandOf(InfoPage::quickSort)},
    {6, 16, 31, 18, "~H~eapsort", commandOf(InfoPage::heapSort)},
    {6, 18, 31, 20, "~I~nsertionsort", commandOf(InfoPage::insertionSort)},
    {49, 8, 74, 10, "S~e~lectionsort", commandOf(InfoPage::selectionSort)},
    {49, 10, 74, 12, "Shells~o~rt", commandOf(InfoPage::shellSort)},
    {49, 12, 74, 14, "~M~ergesort", commandOf(InfoPage::mergeSort)},
    {49, 14, 74, 16, "R~a~dix-Exchange-Sort", commandOf(InfoPage::radixExchangeSort)},
    {49, 16, 74, 18, "S~t~raight-Radix-Sort", commandOf(InfoPage::straightRadixSort)},
    {62, 20, 74, 22, "Me~n~ü", cmCancel},
};

void showAuthorDialog() {
    // The caller owns the new dialog, so it is freed here once execView returns.
    const std::unique_ptr<Dialog> dialog(newAuthorDialog());
    Application::instance()->execView(dialog.get());
}

} // namespace

void InfoDialog::handleEvent(Event& event) {
    // The base class goes first and may change the event, so its kind is tested only afterwards.
    Dialog::handleEvent(event);
    if (event.kind != EventKind::command) {
        return;
    }
    if (event.command == commandOf(InfoPage::authors)) {
        showAuthorDialog();
        event.clear();
    } else if (isTextPageCommand(event.command)) {
        // The cast is reached only for commands that isTextPageCommand accepts.
        showTextPage(static_cast<InfoPage>(event.command));
        event.clear();
    }
}

InfoDialog* newInfoDialog() {
    auto* dialog = new InfoDialog(Rect(0, 0, 80, 23), "Information");
    // Insertion follows the table, so reordering its rows changes the Tab order and the button
    // focused at the start.
    for (const PageButton& button : pageButtons) {
        dialog->insert(new Button(Rect(button.left, button.top, button.right, button.bottom),
                                  button.label, button.command, Button::isNormal));
    }
    // The focus rests on the last button inserted; one step forward wraps
    // around to the first.
    dialog->selectNext(true);
    return dialog;
}
