#pragma once

#include "plot/cairo/plot_style.h"

#include <cairo.h>
#include <string>

// Small drawing helpers of the growth pictures over Cairo.

enum class Align { left, centre, right };

void setColour(cairo_t* cr, const Rgb& colour);
void setFont(cairo_t* cr, double size, bool bold = false);
double textWidthOf(cairo_t* cr, const std::string& text);
// Text with its baseline at y, aligned at x.
void drawText(cairo_t* cr, const std::string& text, double x, double y, Align align);
// Text turned a quarter to the left, reading upwards, centred on (x, y).
void drawUpwardText(cairo_t* cr, const std::string& text, double x, double y);
// A filled mark of the shape centred on (x, y).
void drawMarker(cairo_t* cr, MarkerShape shape, double x, double y, double size);
