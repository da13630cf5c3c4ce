#pragma once

#include "plot/cairo/canvas.h"
#include "plot/cairo/plot_style.h"

// A filled mark of the shape centred on (x, y), in the canvas's colour.
void drawMarker(Canvas& canvas, MarkerShape shape, double x, double y, double size);

// A series' line sample: its line, with its mark in the middle.
void drawSwatch(Canvas& canvas, const PlotSeries& series, int placeInGroup, double left, double y,
                double width);
