#pragma once

#include "plot/plot_picture.h"
#include "report/measurement_series.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int maxSeriesPerColumn = 4;

// The growth pictures of a report: one per degree, with every algorithm's
// comparisons, operations and median time over the element counts, named
// after the catalogue and the degree, in the algorithm's colour of the
// catalogue. The algorithms stand in columns of panels, at most
// maxSeriesPerColumn in one, and those that share an information page in the
// same.
std::vector<PlotPicture> picturesOf(const Report& report);

// The file name of a degree's picture without extension: "unsortiert",
// "umgekehrt-sortiert", ..., "2-elem-einsortieren".
std::string plotFileStem(std::int16_t degree);
