/*
 * Picks a nearly square grid for the panes and cuts each pane's box out of the area in whole
 * units.
 */
#include "race/race_layout.h"

#include <cmath>

PaneGrid paneGridFor(int panes) {
    if (panes <= 1) {
        return {1, 1};
    }
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(panes))));
    return {columns, (panes + columns - 1) / columns};
}

ViewBox paneBox(PaneGrid grid, int index, ViewBox area) {
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    // Neighbours compute their common edge alike, so no gap opens: a width of 80 in 3 columns has
    // edges at 0, 26, 53 and 80.
    const int left = area.left + area.width * column / grid.columns;
    const int right = area.left + area.width * (column + 1) / grid.columns;
    const int top = area.top + area.height * row / grid.rows;
    const int bottom = area.top + area.height * (row + 1) / grid.rows;
    return {left, top, right - left, bottom - top};
}
