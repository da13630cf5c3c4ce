#pragma once

#include "plot/plot_picture.h"

#include <array>
#include <vector>

// Where the parts of a growth picture stand: a title band on top; below it
// one column per group of series, each headed by its legend; in each column
// three panels, comparisons, operations and time, one under the other. The
// panels of a row share their vertical axis, whose labels stand left of the
// first column; the element counts stand under the last row. Sizes in pixels
// (the SVG uses the same units).
inline constexpr int plotWidth = 1400;
inline constexpr int plotHeight = 1000;

struct PlotRect {
    double left;
    double top;
    double right;
    double bottom;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool contains(double x, double y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

struct PlotLayout {
    PlotRect title;
    std::vector<PlotRect> legends;              // by group
    std::vector<std::array<PlotRect, 3>> areas; // by group, then PlotPanel: inside the axes
    std::array<PlotRect, 3> rowLabels;          // by PlotPanel: left of the first column
};

// The layout for a picture of so many groups (at least 1).
PlotLayout plotLayout(int groups);

bool overlaps(const PlotRect& a, const PlotRect& b);
