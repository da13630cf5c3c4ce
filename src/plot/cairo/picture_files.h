#pragma once

#include "plot/plot_picture.h"

#include <cairo.h>
#include <string>
#include <vector>

// The growth pictures drawn with Cairo: plotWidth x plotHeight, written as PNG
// and as SVG.

// Draws one picture.
void drawPicture(cairo_t* cr, const PlotPicture& picture);

// Writes <directory>/<fileStem>.png and .svg for every picture, creating the
// directory when it is missing. Returns "" or, at the first file that cannot
// be written, a German message.
std::string writePictures(const std::vector<PlotPicture>& pictures, const std::string& directory);
