#include "ui/info_dialog.h"

#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "ui/author_dialog.h"
#include "ui/text_page.h"
#include "ui/text_page_dialog.h"

#include <memory>

namespace {

struct PageButton {
    int left, top, right, bottom;
    const char* label;
    int command;
};

// In Tab order. "~A~utoreninfo" comes before "R~a~dix-Exchange-Sort", so the
// letter A they share presses "~A~utoreninfo".
constexpr PageButton pageButtons[] = {
    {16, 4, 33, 6, "A~l~lgemeines", 102},
    {43, 4, 60, 6, "~A~utoreninfo", cmAuthorInfo},
    {6, 8, 31, 10, "~B~ubblesort", 103},
    {6, 10, 31, 12, "~R~ipplesort", 104},
    {6, 12, 31, 14, "~S~hakersort", 105},
    {6, 14, 31, 16, "~Q~uicksort", 106},
    {6, 16, 31, 18, "~H~eapsort", 107},
    {6, 18, 31, 20, "~I~nsertionsort", 108},
    {49, 8, 74, 10, "S~e~lectionsort", 109},
    {49, 10, 74, 12, "Shells~o~rt", 110},
    {49, 12, 74, 14, "~M~ergesort", 111},
    {49, 14, 74, 16, "R~a~dix-Exchange-Sort", 112},
    {49, 16, 74, 18, "S~t~raight-Radix-Sort", 113},
    {62, 20, 74, 22, "Me~n~ü", cmCancel},
};

void showAuthorDialog() {
    const std::unique_ptr<Dialog> dialog(newAuthorDialog());
    Application::instance()->execView(dialog.get());
}

bool isTextPageCommand(int command) {
    return command >= firstTextPageCommand && command <= lastTextPageCommand;
}

} // namespace

void InfoDialog::handleEvent(Event& event) {
    Dialog::handleEvent(event);
    if (event.kind != EventKind::command) {
        return;
    }
    if (event.command == cmAuthorInfo) {
        showAuthorDialog();
        event.clear();
    } else if (isTextPageCommand(event.command)) {
        showTextPage(event.command);
        event.clear();
    }
}

InfoDialog* newInfoDialog() {
    auto* dialog = new InfoDialog(Rect(0, 0, 80, 23), "Information");
    for (const PageButton& button : pageButtons) {
        dialog->insert(new Button(Rect(button.left, button.top, button.right, button.bottom),
                                  button.label, button.command, Button::isNormal));
    }
    // The focus rests on the last button inserted; one step forward wraps
    // around to the first.
    dialog->selectNext(true);
    return dialog;
}
