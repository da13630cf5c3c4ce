#pragma once

#include "plot/cairo/canvas.h"
#include "plot/plot_picture.h"

// Draws one growth picture, plotWidth x plotHeight: the title and the line
// under it, the row titles, each group's legend and its three panels.
void drawPicture(Canvas& canvas, const PlotPicture& picture);
