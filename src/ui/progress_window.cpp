/*
 * Builds a small untitled window around one line of text.
 */
#include "ui/progress_window.h"

#include "platform/tui/dialog.h"
#include "platform/tui/static_text.h"

Dialog* newProgressWindow(const std::string& text) {
    auto* window = new Dialog(Rect(10, 10, 70, 15), "");
    // The leading \x03 asks for centring, here within 58 - 2 = 56 columns.
    window->insert(new StaticText(Rect(2, 2, 58, 3), "\x03" + text));
    return window;
}
