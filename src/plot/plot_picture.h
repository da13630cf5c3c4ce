#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a growth picture shows, in plain data: it knows nothing of sorting.
// Three rows of panels (comparisons, operations, time) over the element count,
// one column of panels per group of series, one line per series.

enum class PlotPanel { comparisons = 0, operations = 1, time = 2 };
inline constexpr std::array<PlotPanel, 3> plotPanels{PlotPanel::comparisons, PlotPanel::operations,
                                                     PlotPanel::time};

// The panel's title ("Vergleiche", "Operationen", "Laufzeit") and the label of
// its vertical axis.
std::string panelTitle(PlotPanel panel);
std::string panelAxisLabel(PlotPanel panel);

struct PlotColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const PlotColour&) const = default;
};

// A value of 0 has no place on a logarithmic axis; it breaks the line there.
struct SeriesPoint {
    double count;
    double value; // a count, or a time in nanoseconds
};

struct PlotSeries {
    PlotColour colour;                              // of its line, its marks and its legend entry
    std::string name;                               // the legend's text
    int group;                                      // the column of panels it is drawn in, from 0
    std::array<std::vector<SeriesPoint>, 3> panels; // by PlotPanel, ascending counts

    const std::vector<SeriesPoint>& points(PlotPanel panel) const {
        return panels[static_cast<int>(panel)];
    }
    // Whether no value of the panel is above 0 (so the panel has no line of it).
    bool allZero(PlotPanel panel) const;
};

struct PlotPicture {
    std::string fileStem; // the file names without extension
    std::string title;    // headline
    std::string note;     // the end of the line under it: seed and timing
    std::vector<PlotSeries> series;

    // More than one element count: there is growth to show, and guides to compare it with.
    bool severalCounts() const;
    // The number of columns: one more than the highest group of a series.
    int groups() const;
    // The series of a group, in their order.
    std::vector<const PlotSeries*> seriesOf(int group) const;
};
