#pragma once

#include "plot/plot_picture.h"

// Colours and marks of the growth pictures. The series bring their own
// colours; the marks tell the lines of one panel apart also without colour.

enum class MarkerShape { circle, square, triangle, diamond };

// The mark of the series at this place in its group (0..3, then again).
MarkerShape markerOf(int placeInGroup);

// The lines of a panel are drawn in order, each a little thinner and with
// smaller marks than the one before, so that where two have the same values,
// the earlier one still shows around the later one.
double seriesLineWidth(int placeInGroup);
double seriesMarkerSize(int placeInGroup);

inline constexpr PlotColour backgroundColour{255, 255, 255};
inline constexpr PlotColour textColour{20, 20, 20};
inline constexpr PlotColour noteColour{100, 100, 100};
inline constexpr PlotColour gridColour{225, 225, 225};
inline constexpr PlotColour axisColour{60, 60, 60};
inline constexpr PlotColour guideColour{120, 120, 120};
