#pragma once

#include "plot/cairo/log_scale.h"
#include "plot/plot_picture.h"

#include <functional>
#include <string>
#include <vector>

// The dashed guides N² and N log N of a panel and the ranges of its axes.

struct Guide {
    std::string label;
    std::function<double(double)> at; // value at count n
};

using PanelSeries = std::vector<const PlotSeries*>;

// The counts of the panel's points, ascending, each once.
std::vector<double> countsOf(const PanelSeries& series, PlotPanel panel);

bool anyAboveZero(const PanelSeries& series, PlotPanel panel);

// The guides start together at the geometric mean of the values above 0 at
// the smallest count, so that a line parallel to a guide grows like it. With
// one count there is no growth to compare, and no guide.
std::vector<Guide> guidesFor(const PanelSeries& series, PlotPanel panel,
                             const std::vector<double>& counts);

// The whole decades around every value above 0 of the panels of a row and
// their guides, from `smallest` and `largest` seen so far.
struct ValueSpan {
    double smallest;
    double largest;
    void include(double value);
    bool empty() const { return !(largest > 0); }
};
void includePanel(ValueSpan& span, const PanelSeries& series, PlotPanel panel);

// The count axis of a panel: a little room beyond the first and the last count.
LogScale countScale(const std::vector<double>& counts, double from, double to);
