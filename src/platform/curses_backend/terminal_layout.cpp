/*
 * Converts between screen and terminal cells by adding or subtracting one centring offset, fixed
 * at construction; a terminal of 83x30 gives the offset (1, 2).
 */
#include "platform/curses_backend/terminal_layout.h"

#include "platform/tui/screen_buffer.h"

TerminalLayout::TerminalLayout(int columns, int lines)
    : columns_(columns), lines_(lines), origin_{(columns - ScreenBuffer::width) / 2,
                                                (lines - ScreenBuffer::height) / 2} {}

bool TerminalLayout::fits() const {
    return columns_ >= ScreenBuffer::width && lines_ >= ScreenBuffer::height;
}

Point TerminalLayout::toTerminal(Point screenCell) const {
    return {screenCell.x + origin_.x, screenCell.y + origin_.y};
}

std::optional<Point> TerminalLayout::toScreen(Point terminalCell) const {
    const Point cell{terminalCell.x - origin_.x, terminalCell.y - origin_.y};
    // The fit is tested as well because a small terminal has a negative offset: at 70 columns it
    // is -5, and column 0 would pass as screen column 5.
    if (!fits() || !Rect(0, 0, ScreenBuffer::width, ScreenBuffer::height).contains(cell)) {
        return std::nullopt;
    }
    return cell;
}
