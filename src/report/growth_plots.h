#pragma once

#include "report/measurement_series.h"

#include <cairo.h>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// The growth pictures of a report: per degree one picture of plotWidth x
// plotHeight with comparisons, operations and time over the element count on
// log-log axes, written as PNG and as SVG.

class PlotError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Draws the picture of one degree of the report.
void drawGrowthPlot(cairo_t* cr, const Report& report, std::int16_t degree);

// The file name of a degree's picture without extension: "unsortiert",
// "umgekehrt-sortiert", ..., "2-elem-einsortieren".
std::string plotFileStem(std::int16_t degree);

// Writes <directory>/<stem>.png and .svg for every degree of the report,
// creating the directory when it is missing; returns the files written.
// Throws PlotError with a German message when a file cannot be written.
std::vector<std::filesystem::path> writeGrowthPlots(const Report& report,
                                                    const std::filesystem::path& directory);
