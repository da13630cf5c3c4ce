#pragma once

#include "platform/text/colour_attribute.h"
#include "platform/text/utf8.h"
#include "platform/tui/geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Cell {
    char32_t character = U' ';
    Attribute attribute = makeAttribute(7, 0);
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The 80x25 text screen every view draws into; a backend shows it.
class ScreenBuffer {
  public:
    static constexpr int width = 80;
    static constexpr int height = 25;

    Cell& at(int x, int y) { return cells_[y * width + x]; }
    const Cell& at(int x, int y) const { return cells_[y * width + x]; }

    // Writes one cell; positions outside the screen or the clip are ignored.
    void put(int x, int y, char32_t character, Attribute attribute);
    // Writes UTF-8 text from (x, y) on one line, one cell per character;
    // returns the number of cells written or skipped.
    int putText(int x, int y, std::string_view utf8, Attribute attribute);
    void fill(const Rect& r, char32_t character, Attribute attribute);

    // Drawing is limited to the clip rectangle (the whole screen by default).
    void setClip(const Rect& clip) { clip_ = clip; }
    const Rect& clip() const { return clip_; }

    // The characters of one line as UTF-8 (for tests and diagnostics).
    std::string lineText(int y) const;

    // Cursor shown by the backend (focused input field), if any.
    Point cursor;
    bool cursorVisible = false;

  private:
    std::array<Cell, width * height> cells_{};
    Rect clip_{0, 0, width, height};
};
