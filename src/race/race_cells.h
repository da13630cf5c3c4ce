#pragma once

#include "platform/display/cell_grid.h"
#include "race/race.h"
#include "race/race_look.h"

// A race's view at one tick in a terminal's cells: the status in the first
// line, the panes in their grid (each its title with its place once it has
// finished, its counts, its bars in the teaching view's colours), the steps
// of the chosen pane in a panel below them, the ranking over it all at the
// race's last tick, and the keys in the last line. Every cell is drawn anew.
void drawRaceCells(Race& race, std::size_t tick, const RaceViewChoice& choice,
                   gfx::CellGrid& cells);
