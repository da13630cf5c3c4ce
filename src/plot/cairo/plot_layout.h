#pragma once

#include "plot/plot_picture.h"

#include <array>

// Where the parts of a growth picture stand: a title band on top, then a
// 2 x 2 grid of comparisons, operations, time and the legend, so that the
// legend never covers a line. Sizes in pixels (the SVG uses the same units).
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
    std::array<PlotRect, 3> panels; // by PlotPanel: the panel with its labels
    std::array<PlotRect, 3> areas;  // by PlotPanel: inside the axes, where the lines run
    PlotRect legend;
};

const PlotLayout& plotLayout();
