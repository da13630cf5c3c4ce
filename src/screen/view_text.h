#pragma once

#include "platform/display/cell_grid.h"
#include "platform/display/film_status.h"
#include "platform/picture/canvas.h"

#include <string>
#include <string_view>
#include <vector>

// Text in the views a film's host draws: on a picture in the stroked font,
// in a terminal's cells.

// The stroked font has ASCII and the German letters: the status's few other
// signs in letters it has.
std::string strokeText(std::string_view text);
// Writes the text at (x, y) in that character size and colour; returns the
// line height.
int writeText(gfx::Canvas& canvas, int x, int y, std::string_view text, int size, int colour);
// Those of the items that fit in that many pixels at that size, joined by " · ".
std::string fittingText(gfx::Canvas& canvas, const std::vector<gfx::StatusItem>& items, int width,
                        int size);

// Writes the text from that cell on, cut at the right edge (or at the end
// column); returns the column after it.
int putText(gfx::CellGrid& cells, int column, int line, std::string_view text, int foreground,
            int background = 0, int endColumn = -1);
// Those of the items that fit in that many columns, joined by " · ".
std::string fittingText(const std::vector<gfx::StatusItem>& items, int columns);
