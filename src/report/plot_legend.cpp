/*
 * Lays out the legend from top to bottom with Cairo: a heading, one row per algorithm and, if
 * asked, a row for the guides. drawLegend measures the names first, so that the notes of zeroNote
 * line up in a column right of the longest one, and then hands each row its y. The rows share the
 * Cairo context, whose font, colour and dash stay set from one call to the next, so each row sets
 * what it needs before it draws.
 */
#include "report/plot_legend.h"

#include "model/algorithm_catalogue.h"
#include "report/plot_layout.h"
#include "report/plot_style.h"
#include "report/plot_text.h"

#include <algorithm>
#include <string>

namespace {

constexpr double rowHeight = 22;
constexpr double swatchWidth = 40;

// "(0 Vergleiche, 0 Operationen)" for the panels where the algorithm has no
// value above 0, or "".
std::string zeroNote(int bit, const std::array<std::vector<PlotSeries>, 3>& panels) {
    // The time panel is not asked. A series without points counts as all zero too, while an
    // algorithm that has no series in a panel adds nothing.
    std::string note;
    for (const PlotPanel panel : {PlotPanel::comparisons, PlotPanel::operations}) {
        for (const PlotSeries& s : panels[static_cast<int>(panel)]) {
            if (s.bit == bit && s.allZero()) {
                note += (note.empty() ? "" : ", ") + std::string("0 ") + panelTitle(panel);
            }
        }
    }
    return note.empty() ? note : "(" + note + ")";
}

// A row: the line and mark, the name, and the note in a column after the
// longest name (noteLeft).
void drawAlgorithmRow(cairo_t* cr, int bit, int drawn, const std::string& note, double left,
                      double noteLeft, double y) {
    setColour(cr, algorithmColour(bit));
    cairo_set_line_width(cr, seriesLineWidth(drawn));
    cairo_move_to(cr, left, y - 5);
    cairo_line_to(cr, left + swatchWidth, y - 5);
    cairo_stroke(cr);
    drawMarker(cr, algorithmMarker(bit), left + swatchWidth / 2, y - 5, seriesMarkerSize(drawn));
    setFont(cr, 15);
    setColour(cr, textColour);
    drawText(cr, algorithmCatalogue[bit].label, left + swatchWidth + 10, y, Align::left);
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
    // The dash belongs to the Cairo context, so without this reset later strokes would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
    setFont(cr, 15);
    setColour(cr, textColour);
    drawText(cr, text, left + swatchWidth + 10, y, Align::left);
}

} // namespace

void drawLegend(cairo_t* cr, const std::vector<int>& bits,
                const std::array<std::vector<PlotSeries>, 3>& panels, bool withGuides) {
    const PlotRect& box = plotLayout().legend;
    setColour(cr, textColour);
    setFont(cr, 17, true);
    drawText(cr, "Algorithmen", box.left, box.top + 6, Align::left);
    // The names are measured at the size drawAlgorithmRow draws them in, not at the heading's.
    setFont(cr, 15);
    double longestName = 0;
    for (const int bit : bits) {
        longestName = std::max(longestName, textWidthOf(cr, algorithmCatalogue[bit].label));
    }
    // Swatch 40, gap 10, the longest name, gap 14: with a name 120 wide the notes start 184 right
    // of box.left.
    const double noteLeft = box.left + swatchWidth + 10 + longestName + 14;
    double y = box.top + 6 + rowHeight + 8;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        drawAlgorithmRow(cr, bits[i], static_cast<int>(i), zeroNote(bits[i], panels), box.left,
                         noteLeft, y);
        y += rowHeight;
    }
    // y already stands one row below the last algorithm; the 8 more set the guides apart.
    if (withGuides) {
        drawGuideRow(cr, "N² und N log N (Steigungen zum Vergleich)", box.left, y + 8);
    }
}
