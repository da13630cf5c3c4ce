#pragma once

#include "plot/cairo/canvas.h"
#include "plot/cairo/log_scale.h"
#include "plot/cairo/plot_guides.h"
#include "plot/cairo/plot_layout.h"

// One panel of a growth picture: a measure (its row) of the series of a group
// (its column), on log-log axes that the row shares.
struct PanelPlace {
    PlotRect area;      // inside the axes
    DecadeRange values; // the row's vertical axis
    bool valueLabels;   // the first column: labels of the vertical axis
    bool countLabels;   // the last row: the element counts under it
};

// Draws the grid, the frame, the dashed N² and N log N guides (labelled right
// of the panel) and one line with marks per series in its order; "keine Werte
// über 0" where no series has a value above 0 in it.
void drawPanel(Canvas& canvas, PlotPanel panel, const PanelSeries& series, const PanelPlace& place);
