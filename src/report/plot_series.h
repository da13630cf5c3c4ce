#pragma once

#include "report/measurement_series.h"
#include "report/plot_layout.h"

#include <cstdint>
#include <string>
#include <vector>

// What one panel of a growth picture shows: per algorithm its values over the
// element counts. A value of 0 has no place on a logarithmic axis; it breaks
// the line there.
struct SeriesPoint {
    double count;
    double value;
};

struct PlotSeries {
    int bit;
    std::vector<SeriesPoint> points; // by ascending count
    bool allZero() const;
};

std::vector<PlotSeries> panelSeries(const Report& report, std::int16_t degree, PlotPanel panel);

// The panel's title ("Vergleiche", "Operationen", "Laufzeit") and the label of
// its vertical axis.
std::string panelTitle(PlotPanel panel);
std::string panelAxisLabel(PlotPanel panel);
