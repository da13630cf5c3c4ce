/*
 * Paints a window border from line-drawing characters around a blank interior, and tells whether a
 * point hits the close icon. The top line is built in layers, each overwriting the one before:
 * line, title, icon.
 */
#include "platform/tui/frame.h"

#include "platform/tui/palette.h"

#include <algorithm>

namespace {
constexpr int closeIconLeft = 2;
constexpr int closeIconWidth = 3;
// Room kept free of the title on the top line: corners and close icon.
constexpr int titleMargin = 10;
} // namespace

bool Frame::isOnCloseIcon(Point local) const {
    // The icon covers columns 2 to 4 of the top line.
    return local.y == 0 && local.x >= closeIconLeft && local.x < closeIconLeft + closeIconWidth;
}

void Frame::draw(Canvas& canvas) const {
    const int w = width();
    const int h = height();
    canvas.fill({1, 1, w - 1, h - 1}, U' ', palette::dialogBackground);
    for (int y = 1; y < h - 1; ++y) {
        canvas.put(0, y, U'║', palette::frame);
        canvas.put(w - 1, y, U'║', palette::frame);
    }
    canvas.put(0, h - 1, U'╚', palette::frame);
    canvas.fill({1, h - 1, w - 1, h}, U'═', palette::frame);
    canvas.put(w - 1, h - 1, U'╝', palette::frame);
    drawTopLine(canvas);
}

void Frame::drawTopLine(Canvas& canvas) const {
    const int w = width();
    canvas.put(0, 0, U'╔', palette::frame);
    canvas.fill({1, 0, w - 1, 1}, U'═', palette::frame);
    canvas.put(w - 1, 0, U'╗', palette::frame);
    const std::u32string title = decodeUtf8(title_);
    // The title is cut to the width less the margin; the lower bound of 0 leaves a frame of ten
    // columns or fewer without a title.
    const int length = std::min(static_cast<int>(title.size()), std::max(w - titleMargin, 0));
    if (length > 0) {
        // At width 40 a title of 8 characters starts at column 16, with blanks at 15 and 24.
        const int left = (w - length) / 2;
        canvas.put(left - 1, 0, U' ', palette::frame);
        for (int i = 0; i < length; ++i) {
            canvas.put(left + i, 0, title[static_cast<std::size_t>(i)], palette::frame);
        }
        canvas.put(left + length, 0, U' ', palette::frame);
    }
    // The icon comes last because the blank before a title of full length falls on its bracket: at
    // width 20, 10 characters start at column 5 and the blank is at 4.
    canvas.put(closeIconLeft, 0, U'[', palette::frame);
    canvas.put(closeIconLeft + 1, 0, U'■', palette::frameIcon);
    canvas.put(closeIconLeft + 2, 0, U']', palette::frame);
}
