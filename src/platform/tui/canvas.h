#pragma once

#include "platform/tui/geometry.h"
#include "platform/tui/screen_buffer.h"

#include <string_view>

// A view's window onto the screen buffer: positions are in the view's own
// coordinates (0, 0 is its top left cell) and everything outside the clip
// (the view's bounds cut by those of its owners) is left alone.
class Canvas {
  public:
    Canvas(ScreenBuffer& screen, Point origin, const Rect& clip)
        : screen_(screen), origin_(origin), clip_(clip) {}

    void put(int x, int y, char32_t character, Attribute attribute);
    // One cell per character; returns the number of cells the text takes.
    int text(int x, int y, std::string_view utf8, Attribute attribute);
    // Text with its hot letter between tildes drawn in the hot attribute.
    int hotText(int x, int y, std::string_view label, Attribute normal, Attribute hot);
    void fill(const Rect& area, char32_t character, Attribute attribute);
    // Changes the colour of a cell and keeps its character (shadows).
    void recolour(int x, int y, Attribute attribute);
    void showCursor(int x, int y);

    // The canvas of a child whose bounds are given in this canvas' coordinates.
    Canvas inner(const Rect& bounds) const;

  private:
    bool visible(int x, int y) const { return clip_.contains({origin_.x + x, origin_.y + y}); }

    ScreenBuffer& screen_;
    Point origin_;
    Rect clip_; // in screen coordinates
};
