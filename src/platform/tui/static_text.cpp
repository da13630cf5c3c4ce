/*
 * Wraps the text anew on each draw to the current size, so changed text or bounds need no further
 * step; lines below the height are not produced.
 */
#include "platform/tui/static_text.h"

#include "platform/tui/palette.h"
#include "platform/tui/text_wrap.h"

void StaticText::draw(Canvas& canvas) const {
    canvas.fill({0, 0, width(), height()}, U' ', palette::staticText);
    int y = 0;
    for (const WrappedLine& line : wrapText(text_, width(), height())) {
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            canvas.put(line.indent + static_cast<int>(i), y, line.text[i], palette::staticText);
        }
        ++y;
    }
}
