#pragma once

#include "report/plot_series.h"

#include <array>
#include <cairo.h>
#include <vector>

// Draws the legend into its own cell: per algorithm its colour and mark
// beside the catalogue's name, with a note where a panel has no line for it
// (all its values 0); then the two dashed guides, when the panels show them
// (more than one element count).
void drawLegend(cairo_t* cr, const std::vector<int>& bits,
                const std::array<std::vector<PlotSeries>, 3>& panels, bool withGuides);
