/*
 * Answers questions about a picture's series: whether a panel has anything to draw, how many
 * columns there are and which series belong to each, along with the German panel texts.
 */
#include "plot/plot_picture.h"

#include <algorithm>

bool PlotSeries::allZero(PlotPanel panel) const {
    const std::vector<SeriesPoint>& values = points(panel);
    // Also true for a panel without points.
    return std::none_of(values.begin(), values.end(),
                        [](const SeriesPoint& p) { return p.value > 0; });
}

bool PlotPicture::severalCounts() const {
    // Only the first series is looked at, so its comparison counts stand for the whole picture.
    return !series.empty() && series.front().points(PlotPanel::comparisons).size() > 1;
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

int PlotPicture::groups() const {
    int groups = 0;
    for (const PlotSeries& s : series) {
        // Groups 0 and 2 give 3 columns, the middle one empty; no series gives 0.
        groups = std::max(groups, s.group + 1);
    }
    return groups;
}

std::vector<const PlotSeries*> PlotPicture::seriesOf(int group) const {
    std::vector<const PlotSeries*> members;
    for (const PlotSeries& s : series) {
        if (s.group == group) {
            // Points into series, so the result is valid only while the picture lives and its
            // series vector isn't changed.
            members.push_back(&s);
        }
    }
    return members;
}
