/*
 * Paints the background pattern first so that the children cover it.
 */
#include "platform/tui/desktop.h"

#include "platform/tui/palette.h"

void Desktop::draw(Canvas& canvas) const {
    canvas.fill({0, 0, width(), height()}, palette::desktopPattern, palette::desktop);
    drawChildren(canvas);
}
