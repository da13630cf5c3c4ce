#pragma once

#include "plot/cairo/canvas.h"
#include "plot/cairo/plot_layout.h"
#include "plot/plot_picture.h"

#include <vector>

// The legend of a group's column: per series its line and mark beside its
// name, with a note where a panel has no line of it (all its values 0).
void drawLegend(Canvas& canvas, const std::vector<const PlotSeries*>& series, const PlotRect& box);
