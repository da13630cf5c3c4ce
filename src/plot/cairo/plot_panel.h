#pragma once

#include "plot/cairo/plot_layout.h"
#include "plot/plot_picture.h"

#include <cairo.h>
#include <vector>

// Draws one panel of a growth picture: its title, log-log axes with ticks,
// grid and labels, the dashed N² and N log N guides from a common start at
// the smallest count (with more than one count), and one line with marks per
// series, in their order.
void drawPanel(cairo_t* cr, PlotPanel panel, const std::vector<PlotSeries>& series);
