#pragma once

#include "report/plot_layout.h"
#include "report/plot_series.h"

#include <cairo.h>
#include <vector>

// Draws one panel of a growth picture: its title, log-log axes with ticks,
// grid and labels, the dashed N² and N log N guides from a common start at
// the smallest count, and one line with marks per algorithm.
void drawPanel(cairo_t* cr, PlotPanel panel, const std::vector<PlotSeries>& series);
