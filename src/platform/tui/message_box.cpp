/*
 * Builds the information dialog, placing its text and its button relative to the box, not to the
 * screen.
 */
#include "platform/tui/message_box.h"

#include "platform/tui/button.h"
#include "platform/tui/static_text.h"

#include <string>

namespace {
constexpr int buttonWidth = 10;
constexpr int buttonHeight = 2;
} // namespace

Dialog* newMessageBox(std::string_view text, const Rect& bounds) {
    auto* box = new Dialog(bounds, "Information");
    const int w = bounds.width();
    const int h = bounds.height();
    box->insert(new StaticText(Rect(3, 2, w - 2, h - 3), std::string(text)));
    // In a box 40 wide and 10 high the button takes columns 15 to 24 and rows 7 and 8.
    const int left = (w - buttonWidth) / 2;
    box->insert(new Button(Rect(left, h - 3, left + buttonWidth, h - 3 + buttonHeight), "O~K~",
                           cmOk, Button::isDefault));
    return box;
}
