/*
 * Draws a whole picture on a canvas of either kind: background, title, the three rows of panels,
 * then the legends. The layout fixes every place beforehand. Each row's value range is worked out
 * over all groups before its first panel is drawn, since the panels of a row share one vertical
 * axis.
 */
#include "plot/cairo/picture_drawing.h"

#include "plot/cairo/plot_guides.h"
#include "plot/cairo/plot_layout.h"
#include "plot/cairo/plot_legend.h"
#include "plot/cairo/plot_panel.h"
#include "plot/cairo/plot_style.h"

namespace {

void drawTitle(Canvas& canvas, const PlotPicture& picture, const PlotRect& box) {
    canvas.setColour(textColour);
    canvas.text(picture.title, box.width() / 2, 32, Align::centre, {24, true});
    canvas.setColour(noteColour);
    // The guides are named only when there are several counts, as guidesFor() gives none for a
    // single count.
    const std::string guides = picture.severalCounts()
                                   ? " · gestrichelt: N² und N log N zum Vergleich der Steigungen"
                                   : "";
    canvas.text("beide Achsen logarithmisch" + guides, box.width() / 2, 56, Align::centre, {14});
    canvas.text(picture.note, box.width() / 2, 76, Align::centre, {14});
}

// "Vergleiche" and, smaller, what its axis counts, turned to read upwards.
void drawRowLabel(Canvas& canvas, PlotPanel panel, const PlotRect& box) {
    canvas.setColour(textColour);
    const double middle = (box.top + box.bottom) / 2;
    canvas.upwardText(panelTitle(panel), box.left + 22, middle, {16, true});
    canvas.setColour(noteColour);
    canvas.upwardText(panelAxisLabel(panel), box.left + 42, middle, {12});
}

// The decades of a row: over the values and guides of all its panels.
DecadeRange rowRange(const PlotPicture& picture, PlotPanel panel) {
    // 0, 0 is the empty span. If no value above 0 turns up, the range stays 0, 0, because
    // decadeRange() would take the logarithm of 0.
    ValueSpan span{0, 0};
    for (int g = 0; g < picture.groups(); ++g) {
        includePanel(span, picture.seriesOf(g), panel);
    }
    return span.empty() ? DecadeRange{0, 0} : decadeRange(span.smallest, span.largest);
}

} // namespace

void drawPicture(Canvas& canvas, const PlotPicture& picture) {
    // Has to come first, as it covers the whole picture.
    canvas.paint(backgroundColour);
    const int groups = std::max(1, picture.groups());
    const PlotLayout layout = plotLayout(groups);
    drawTitle(canvas, picture, layout.title);
    for (const PlotPanel panel : plotPanels) {
        // The panel's number is the row index into the layout, so the order of PlotPanel must
        // match the rows from top to bottom.
        const int row = static_cast<int>(panel);
        drawRowLabel(canvas, panel, layout.rowLabels[row]);
        const DecadeRange values = rowRange(picture, panel);
        for (int g = 0; g < groups; ++g) {
            // The flags are true for the first column and for the time row, next to which the
            // layout leaves room for the value labels and the counts.
            const PanelPlace place{layout.areas[g][row], values, g == 0, panel == PlotPanel::time};
            drawPanel(canvas, panel, picture.seriesOf(g), place);
        }
    }
    for (int g = 0; g < groups; ++g) {
        drawLegend(canvas, picture.seriesOf(g), layout.legends[g]);
    }
}
