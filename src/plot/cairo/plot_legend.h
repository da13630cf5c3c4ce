#pragma once

#include "plot/plot_picture.h"

#include <cairo.h>

// Draws the legend into its own cell: per series its colour and mark beside
// its name, with a note where a panel has no line of it (all its values 0);
// then the dashed guides, when the panels show them.
void drawLegend(cairo_t* cr, const PlotPicture& picture);
