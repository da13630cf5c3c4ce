#include "plot/cairo/plot_legend.h"

#include "plot/cairo/plot_layout.h"
#include "plot/cairo/plot_style.h"
#include "plot/cairo/plot_text.h"

#include <algorithm>
#include <string>

namespace {

constexpr double rowHeight = 22;
constexpr double swatchWidth = 40;

// "(0 Vergleiche, 0 Operationen)" for the count panels where the series has
// no value above 0, or "".
std::string zeroNote(const PlotSeries& series) {
    std::string note;
    for (const PlotPanel panel : {PlotPanel::comparisons, PlotPanel::operations}) {
        if (series.allZero(panel)) {
            note += (note.empty() ? "" : ", ") + std::string("0 ") + panelTitle(panel);
        }
    }
    return note.empty() ? note : "(" + note + ")";
}

// A row: the line and mark, the name, and the note in a column after the
// longest name (noteLeft).
void drawSeriesRow(cairo_t* cr, const PlotSeries& series, int drawn, double left, double noteLeft,
                   double y) {
    const int bit = series.colour;
    const std::string note = zeroNote(series);
    setColour(cr, algorithmColour(bit));
    cairo_set_line_width(cr, seriesLineWidth(drawn));
    cairo_move_to(cr, left, y - 5);
    cairo_line_to(cr, left + swatchWidth, y - 5);
    cairo_stroke(cr);
    drawMarker(cr, algorithmMarker(bit), left + swatchWidth / 2, y - 5, seriesMarkerSize(drawn));
    setFont(cr, 15);
    setColour(cr, textColour);
    drawText(cr, series.name, left + swatchWidth + 10, y, Align::left);
    if (!note.empty()) {
        setFont(cr, 13);
        setColour(cr, noteColour);
        drawText(cr, note, noteLeft, y, Align::left);
    }
}

void drawGuideRow(cairo_t* cr, const std::string& text, double left, double y) {
    const double dashes[] = {8, 5};
    setColour(cr, guideColour);
    cairo_set_line_width(cr, 1.6);
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, left, y - 5);
    cairo_line_to(cr, left + swatchWidth, y - 5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    setFont(cr, 15);
    setColour(cr, textColour);
    drawText(cr, text, left + swatchWidth + 10, y, Align::left);
}

} // namespace

void drawLegend(cairo_t* cr, const PlotPicture& picture) {
    const PlotRect& box = plotLayout().legend;
    setColour(cr, textColour);
    setFont(cr, 17, true);
    drawText(cr, "Algorithmen", box.left, box.top + 6, Align::left);
    setFont(cr, 15);
    double longestName = 0;
    for (const PlotSeries& series : picture.series) {
        longestName = std::max(longestName, textWidthOf(cr, series.name));
    }
    const double noteLeft = box.left + swatchWidth + 10 + longestName + 14;
    double y = box.top + 6 + rowHeight + 8;
    for (std::size_t i = 0; i < picture.series.size(); ++i) {
        drawSeriesRow(cr, picture.series[i], static_cast<int>(i), box.left, noteLeft, y);
        y += rowHeight;
    }
    if (picture.severalCounts()) {
        drawGuideRow(cr, "N² und N log N (Steigungen zum Vergleich)", box.left, y + 8);
    }
}
