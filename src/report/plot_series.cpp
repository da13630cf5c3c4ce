/*
 * Groups a report's measurements into the lines of one panel. panelSeries keeps those of one
 * degree, gathers them by algorithm and takes the figure that valueOf picks for the panel; allZero
 * then tells a caller whether a line has anything to show on a logarithmic axis. Zero values stay
 * in the points, so whoever draws them must skip them.
 */
#include "report/plot_series.h"

#include <algorithm>

namespace {

double valueOf(const Measurement& m, PlotPanel panel) {
    switch (panel) {
    case PlotPanel::comparisons:
        return m.comparisons;
    case PlotPanel::operations:
        return m.operations;
    case PlotPanel::time:
        return static_cast<double>(m.medianNanos);
    }
    return 0;
}

} // namespace

// Written as "not above 0", so that a NaN counts as zero as well; an empty series gives true.
bool PlotSeries::allZero() const {
    return std::all_of(points.begin(), points.end(),
                       [](const SeriesPoint& p) { return !(p.value > 0); });
}

std::vector<PlotSeries> panelSeries(const Report& report, std::int16_t degree, PlotPanel panel) {
    std::vector<PlotSeries> series;
    for (const Measurement& m : report.measurements) {
        if (m.cell.degree != degree) {
            continue;
        }
        auto own = std::find_if(series.begin(), series.end(),
                                [&](const PlotSeries& s) { return s.bit == m.cell.bit; });
        if (own == series.end()) {
            series.push_back({m.cell.bit, {}});
            // push_back may move the elements, so the iterator is taken anew.
            own = series.end() - 1;
        }
        own->points.push_back({static_cast<double>(m.cell.count), valueOf(m, panel)});
    }
    for (PlotSeries& s : series) {
        // The order of the measurements is not relied on; a line needs its counts ascending.
        std::sort(s.points.begin(), s.points.end(),
                  [](const SeriesPoint& a, const SeriesPoint& b) { return a.count < b.count; });
    }
    return series;
}

std::string panelTitle(PlotPanel panel) {
    switch (panel) {
    case PlotPanel::comparisons:
        return "Vergleiche";
    case PlotPanel::operations:
        return "Operationen";
    case PlotPanel::time:
        return "Laufzeit";
    }
    return {};
}

std::string panelAxisLabel(PlotPanel panel) {
    return panel == PlotPanel::time ? "Median eines Laufs" : "Anzahl";
}
