/*
 * Draws one legend row per series from the top of the box down: swatch, name and, where a count
 * panel has nothing above 0, a grey note. The index in the list picks line width and mark, as in
 * drawPanel, so both need the series of a group in the same order.
 */
#include "plot/cairo/plot_legend.h"

#include "plot/cairo/plot_marks.h"
#include "plot/cairo/plot_style.h"

#include <string>

namespace {

constexpr double rowHeight = 23;
constexpr double swatchWidth = 34;
constexpr TextStyle nameStyle{14};
constexpr TextStyle noteStyle{12};

// "(0 Vergleiche, 0 Operationen)" for the count panels where the series has
// no value above 0, or "".
std::string zeroNote(const PlotSeries& series) {
    // A panel without points counts as zero too, since allZero only looks for a value above 0.
    // Time is left out.
    std::string note;
    for (const PlotPanel panel : {PlotPanel::comparisons, PlotPanel::operations}) {
        if (series.allZero(panel)) {
            note += (note.empty() ? "" : ", ") + std::string("0 ") + panelTitle(panel);
        }
    }
    return note.empty() ? note : "(" + note + ")";
}

} // namespace

void drawLegend(Canvas& canvas, const std::vector<const PlotSeries*>& series, const PlotRect& box) {
    double y = box.top + 20;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const PlotSeries& s = *series[i];
        // The text's y is its baseline, so the swatch sits 5 higher, nearer the middle of the
        // letters.
        drawSwatch(canvas, s, static_cast<int>(i), box.left, y - 5, swatchWidth);
        canvas.setColour(textColour);
        const double nameLeft = box.left + swatchWidth + 8;
        canvas.text(s.name, nameLeft, y, Align::left, nameStyle);
        const std::string note = zeroNote(s);
        if (!note.empty()) {
            canvas.setColour(noteColour);
            // The width must be measured in nameStyle, the style the name was drawn in, or the
            // note would overlap it or drift away.
            canvas.text(note, nameLeft + canvas.textWidth(s.name, nameStyle) + 6, y, Align::left,
                        noteStyle);
        }
        y += rowHeight;
    }
}
