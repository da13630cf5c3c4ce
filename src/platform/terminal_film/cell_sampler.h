#pragma once

#include "platform/display/cell_grid.h"
#include "platform/picture/frame_buffer.h"

// The 640x480 picture of graphics mode in a terminal, drawn with braille
// characters: each cell holds 2x4 dots, and as a cell is about twice as high
// as wide, the dots are square. The picture takes as many dots as the
// terminal allows while keeping its aspect ratio (at most one dot a pixel)
// and stands centred in the terminal.
//
// Which dots light up: a run of lit pixels in a row (then a run of lit dots
// in a column) lights every dot whose middle pixel it covers; a run too short
// to cover any middle lights the one dot it lies in. So a thin line or a
// single pixel never disappears, and marks and the gaps between them that
// are at least as wide as a dot both keep a dot of their own.
//
// Which colour a cell has: that of its lit pixel drawn last (the frame
// buffer's stamps), on black. So where several marks share a cell, the one
// drawn most recently shows.
namespace gfx {

// Where the picture stands in the terminal.
struct FilmLayout {
    int left = 0; // terminal cell of the picture's top left corner
    int top = 0;
    int columns = 0; // cells the picture covers
    int lines = 0;
    int dotsWide = 0; // braille dots across and down the picture
    int dotsHigh = 0;
    friend bool operator==(const FilmLayout&, const FilmLayout&) = default;
};

inline constexpr int dotsPerCellWide = 2;
inline constexpr int dotsPerCellHigh = 4;

FilmLayout filmLayout(TerminalSize terminal);

// The cells of a terminal of that size showing the buffer: the picture
// centred, every other cell blank.
CellGrid sampleCells(const FrameBuffer& buffer, TerminalSize terminal);

// Cells of the picture, counted from its top left cell; right and bottom
// exclusive.
struct CellRange {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Samples only those cells of the picture into the terminal's cells (which
// have the layout's terminal size), reading only the pixels around them.
void sampleCellRange(const FrameBuffer& buffer, const FilmLayout& layout, const CellRange& range,
                     CellGrid& cells);

// The cells of the picture whose look the pixels from (left, top) to
// (right, bottom), both included, can change.
CellRange cellsShowing(const FilmLayout& layout, int left, int top, int right, int bottom);

} // namespace gfx
