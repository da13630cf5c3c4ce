#pragma once

// Where the panes of a race stand in its view: two side by side, up to four
// in two rows of two, more in the grid that fits them (as many columns as
// rows, or one more).
struct PaneGrid {
    int columns = 1;
    int rows = 1;
};
PaneGrid paneGridFor(int panes);

// A rectangle of cells or pixels.
struct ViewBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The box of pane index (row by row) when the grid fills the area; the boxes
// tile the area without gaps, the remainder in the last column and row.
ViewBox paneBox(PaneGrid grid, int index, ViewBox area);
