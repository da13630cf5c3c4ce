/*
 * Works out what a panel's axes must span and where its dashed guides run. countsOf() gives the
 * sorted counts, guidesFor() anchors both guides at the smallest of them, and includePanel()
 * widens a row's span by the points and the guides. Only values above 0 take part in the span, as
 * a logarithmic axis has no place for others.
 */
#include "plot/cairo/plot_guides.h"

#include <algorithm>
#include <cmath>

std::vector<double> countsOf(const PanelSeries& series, PlotPanel panel) {
    std::vector<double> counts;
    for (const PlotSeries* s : series) {
        for (const SeriesPoint& p : s->points(panel)) {
            counts.push_back(p.count);
        }
    }
    std::sort(counts.begin(), counts.end());
    // unique() removes only neighbours that are equal, so the sort must come first.
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

bool anyAboveZero(const PanelSeries& series, PlotPanel panel) {
    return std::any_of(series.begin(), series.end(),
                       [panel](const PlotSeries* s) { return !s->allZero(panel); });
}

std::vector<Guide> guidesFor(const PanelSeries& series, PlotPanel panel,
                             const std::vector<double>& counts) {
    if (counts.size() < 2) {
        return {};
    }
    const double n0 = counts.front();
    double logSum = 0;
    int n = 0;
    for (const PlotSeries* s : series) {
        for (const SeriesPoint& p : s->points(panel)) {
            if (p.count == n0 && p.value > 0) {
                logSum += std::log(p.value);
                ++n;
            }
        }
    }
    if (n == 0) {
        return {};
    }
    // The mean of the logarithms gives the geometric mean: 100 and 400 give 200. With n0 = 10, the
    // guides at count 100 then reach 20000 for N² and 4000 for N log N.
    const double start = std::exp(logSum / n);
    return {{"N²", [=](double c) { return start * (c / n0) * (c / n0); }},
            {"N log N", [=](double c) { return start * c * std::log(c) / (n0 * std::log(n0)); }}};
}

void ValueSpan::include(double value) {
    if (value > 0) {
        // empty() is asked before largest changes; otherwise the first value would be compared
        // with the starting smallest of 0, which would win.
        smallest = empty() ? value : std::min(smallest, value);
        largest = std::max(largest, value);
    }
}

void includePanel(ValueSpan& span, const PanelSeries& series, PlotPanel panel) {
    for (const PlotSeries* s : series) {
        for (const SeriesPoint& p : s->points(panel)) {
            span.include(p.value);
        }
    }
    const std::vector<double> counts = countsOf(series, panel);
    for (const Guide& g : guidesFor(series, panel, counts)) {
        // Both guides rise with counts above 1, so their two ends bound them. The loop runs only
        // if there are guides, which takes two counts, so front() and back() exist.
        span.include(g.at(counts.front()));
        span.include(g.at(counts.back()));
    }
}

LogScale countScale(const std::vector<double>& counts, double from, double to) {
    // A single count gets more room so that it stands mid-axis: 1000 gives 500..2000, while
    // 100..10000 gives 80..12500. The counts must not be empty.
    const double spread = counts.front() == counts.back() ? 2.0 : 1.25;
    return {counts.front() / spread, counts.back() * spread, from, to};
}
