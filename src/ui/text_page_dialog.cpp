/*
 * Shows an information page as one static text per line and runs it modally.
 */
#include "ui/text_page_dialog.h"

#include "platform/tui/application.h"
#include "platform/tui/dialog.h"
#include "platform/tui/static_text.h"

#include <memory>
#include <utility>

namespace {

constexpr const char* footer = "( zurück zum Menü mit <Esc>...)";

} // namespace

Dialog* newTextPageDialog(TextPage page) {
    auto* dialog = new Dialog(Rect(0, 0, 80, 23), std::move(page.entries[0]));
    for (int line = 1; line <= textPageLineCount; ++line) {
        // Columns 3 to 76 give 74, exactly textPageMaxWidth. Moving is fine because page is this
        // function's own copy.
        dialog->insert(new StaticText(Rect(3, line, 77, line + 1),
                                      std::move(page.entries[static_cast<std::size_t>(line)])));
    }
    dialog->insert(new StaticText(Rect(40, 21, 78, 22), footer));
    return dialog;
}

void showTextPage(InfoPage page) {
    // Owns the dialog until execView has returned; execView gets only a borrowed pointer.
    const std::unique_ptr<Dialog> dialog(newTextPageDialog(textPageFor(page)));
    Application::instance()->execView(dialog.get());
}
