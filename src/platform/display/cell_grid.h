#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gfx {

// A terminal's size in character cells.
struct TerminalSize {
    int columns = 0;
    int lines = 0;
    friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// One character cell of the film in the terminal: a character in a
// foreground on a background, both palette indices.
struct FilmCell {
    char32_t glyph = U' ';
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
    friend bool operator==(const FilmCell&, const FilmCell&) = default;
};

// The cells of a whole terminal, line by line; all blank at first.
class CellGrid {
  public:
    CellGrid() = default;
    // A size below zero counts as zero.
    explicit CellGrid(TerminalSize size)
        : size_{std::max(size.columns, 0), std::max(size.lines, 0)},
          cells_(static_cast<std::size_t>(size_.columns * size_.lines)) {}

    TerminalSize size() const { return size_; }
    FilmCell& at(int column, int line) { return cells_[indexOf(column, line)]; }
    const FilmCell& at(int column, int line) const { return cells_[indexOf(column, line)]; }

  private:
    std::size_t indexOf(int column, int line) const {
        return static_cast<std::size_t>(line * size_.columns + column);
    }

    TerminalSize size_;
    std::vector<FilmCell> cells_;
};

} // namespace gfx
