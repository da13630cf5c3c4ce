/*
 * Translates view coordinates to screen cells by adding the canvas origin, and drops whatever
 * falls outside the clip. Text and fills go through put cell by cell, so one visibility test
 * covers them, while recolour and showCursor make the same test themselves.
 */
#include "platform/tui/canvas.h"

void Canvas::put(int x, int y, char32_t character, Attribute attribute) {
    if (visible(x, y)) {
        screen_.put(origin_.x + x, origin_.y + y, character, attribute);
    }
}

int Canvas::text(int x, int y, std::string_view utf8, Attribute attribute) {
    const std::u32string characters = decodeUtf8(utf8);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        put(x + static_cast<int>(i), y, characters[i], attribute);
    }
    return static_cast<int>(characters.size());
}

// Tildes switch the attribute and take no cell: "~O~K" draws O hot and K normal and returns 2.
// Clipped characters still count.
int Canvas::hotText(int x, int y, std::string_view label, Attribute normal, Attribute hot) {
    int cells = 0;
    bool marked = false;
    for (char32_t c : decodeUtf8(label)) {
        if (c == U'~') {
            marked = !marked;
            continue;
        }
        put(x + cells, y, c, marked ? hot : normal);
        ++cells;
    }
    return cells;
}

void Canvas::fill(const Rect& area, char32_t character, Attribute attribute) {
    for (int y = area.a.y; y < area.b.y; ++y) {
        for (int x = area.a.x; x < area.b.x; ++x) {
            put(x, y, character, attribute);
        }
    }
}

void Canvas::recolour(int x, int y, Attribute attribute) {
    if (visible(x, y)) {
        const Point p{origin_.x + x, origin_.y + y};
        screen_.put(p.x, p.y, screen_.at(p.x, p.y).character, attribute);
    }
}

void Canvas::showCursor(int x, int y) {
    if (visible(x, y)) {
        screen_.cursor = {origin_.x + x, origin_.y + y};
        screen_.cursorVisible = true;
    }
}

Canvas Canvas::inner(const Rect& bounds) const {
    // The origin stays at the child's unclipped corner, so a child sticking out to the left keeps
    // its own column numbers and merely loses the hidden cells.
    const Rect onScreen = bounds.moved(origin_.x, origin_.y);
    return Canvas(screen_, onScreen.a, clip_.intersected(onScreen));
}
