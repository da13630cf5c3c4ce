/*
 * Draws one log-log panel in layers: grid and ticks, frame, dashed guides, then the series with
 * their marks, so that data lies over guides and guides over the grid. drawPanel builds the two
 * scales once and hands them to the helpers, which turn counts and values into canvas positions
 * with them. Colour, line width, dashes and round joins are state of the canvas that outlasts a
 * helper, so each sets what it needs, and dashes and round joins are switched off again after use.
 */
#include "plot/cairo/plot_panel.h"

#include "plot/cairo/plot_marks.h"
#include "plot/cairo/plot_style.h"

#include <cmath>
#include <string>

namespace {

void drawLine(Canvas& canvas, double x0, double y0, double x1, double y1) {
    canvas.moveTo(x0, y0);
    canvas.lineTo(x1, y1);
    canvas.stroke();
}

void drawCountAxis(Canvas& canvas, const LogScale& x, const std::vector<double>& counts,
                   const PanelPlace& place) {
    const PlotRect& area = place.area;
    canvas.setLineWidth(1);
    for (const double c : counts) {
        // A line of width 1 centred on a half coordinate covers exactly one pixel column: 100.3
        // becomes 100.5 and fills 100 to 101. On a whole number it would blur over two.
        const double px = std::round(x.at(c)) + 0.5;
        canvas.setColour(gridColour);
        drawLine(canvas, px, area.top, px, area.bottom);
        canvas.setColour(axisColour);
        drawLine(canvas, px, area.bottom, px, area.bottom + 4);
        if (place.countLabels) {
            canvas.setColour(textColour);
            canvas.text(std::to_string(static_cast<int>(c)), px, area.bottom + 18, Align::centre,
                        {12});
        }
    }
    if (place.countLabels) {
        // Still in the text colour set inside the loop, which has run because drawPanel passes at
        // least one count.
        canvas.text("Elementanzahl N", (area.left + area.right) / 2, area.bottom + 40,
                    Align::centre, {13});
    }
}

void drawValueAxis(Canvas& canvas, PlotPanel panel, const LogScale& y, const PanelPlace& place) {
    const PlotRect& area = place.area;
    const std::vector<double> decades = decadesOf(place.values);
    // The height of one decade, which decides whether minor ticks have room. A single decade
    // divides by zero and gives infinity, but the test i + 1 < decades.size() below then keeps the
    // minor ticks out.
    const double perDecade = area.height() / static_cast<double>(decades.size() - 1);
    canvas.setLineWidth(1);
    for (std::size_t i = 0; i < decades.size(); ++i) {
        const double py = std::round(y.at(decades[i])) + 0.5;
        canvas.setColour(gridColour);
        drawLine(canvas, area.left, py, area.right, py);
        canvas.setColour(axisColour);
        drawLine(canvas, area.left - 5, py, area.left, py);
        // Ticks at 2 to 9 times the decade, only where a decade is at least 40 high. With decades
        // 1, 10 and 100 they stand at 2..9 and 20..90; the last decade gets none, as they would
        // lie beyond the axis.
        for (int m = 2; m <= 9 && perDecade >= 40 && i + 1 < decades.size(); ++m) {
            const double minor = std::round(y.at(decades[i] * m)) + 0.5;
            drawLine(canvas, area.left - 3, minor, area.left, minor);
        }
        if (place.valueLabels) {
            canvas.setColour(textColour);
            const std::string text =
                panel == PlotPanel::time ? timeTickText(decades[i]) : countTickText(decades[i]);
            // The baseline is lowered by 4 so that the digits are roughly centred on the tick.
            canvas.text(text, area.left - 8, py + 4, Align::right, {12});
        }
    }
}

void drawGuides(Canvas& canvas, const std::vector<Guide>& guides, const LogScale& x,
                const LogScale& y, const std::vector<double>& counts) {
    canvas.setLineWidth(1.5);
    canvas.setColour(guideColour);
    canvas.setDashed(true);
    // The 41 points of a guide are spaced evenly in the logarithm, and so along the axis: from 10
    // to 1000 the middle one (i = 20) is at 100. The counts must be non-empty and above 0.
    const double first = std::log(counts.front());
    const double last = std::log(counts.back());
    for (const Guide& g : guides) {
        for (int i = 0; i <= 40; ++i) {
            const double c = std::exp(first + (last - first) * i / 40);
            const auto step = i == 0 ? &Canvas::moveTo : &Canvas::lineTo;
            (canvas.*step)(x.at(c), y.at(g.at(c)));
        }
        canvas.stroke();
    }
    // Without this the series drawn next would be dashed too.
    canvas.setDashed(false);
}

// Beside the end of each guide, reaching into the room right of the panel.
void labelGuides(Canvas& canvas, const std::vector<Guide>& guides, const LogScale& y,
                 const std::vector<double>& counts, const PlotRect& area) {
    canvas.setColour(guideColour);
    for (const Guide& g : guides) {
        const double at = y.at(g.at(counts.back()));
        // A guide that leaves the panel before the last count gets no label, as its end isn't
        // visible. With the area from 100 to 300, heights from 96 to 304 still count as inside.
        if (at >= area.top - 4 && at <= area.bottom + 4) {
            canvas.text(g.label, area.right + 5, at + 4, Align::left, {12, true});
        }
    }
}

void drawSeries(Canvas& canvas, const PlotSeries& s, PlotPanel panel, int place, const LogScale& x,
                const LogScale& y) {
    canvas.setColour(s.colour);
    canvas.setLineWidth(seriesLineWidth(place));
    canvas.setRoundJoins(true);
    bool drawing = false;
    for (const SeriesPoint& p : s.points(panel)) {
        // Written as a negation so that NaN breaks the line as well. For the values 5, 0, 7, 9 the
        // path moves to 5, moves again to 7 and draws to 9; the 5 shows only by its mark.
        if (!(p.value > 0)) {
            drawing = false;
            continue;
        }
        const auto step = drawing ? &Canvas::lineTo : &Canvas::moveTo;
        (canvas.*step)(x.at(p.count), y.at(p.value));
        drawing = true;
    }
    canvas.stroke();
    canvas.setRoundJoins(false);
    // A second pass, because the marks must lie over the finished line and because filling a mark
    // uses up the current path.
    for (const SeriesPoint& p : s.points(panel)) {
        if (p.value > 0) {
            drawMarker(canvas, markerOf(place), x.at(p.count), y.at(p.value),
                       seriesMarkerSize(place));
        }
    }
}

void drawFrame(Canvas& canvas, const PlotRect& area) {
    canvas.setColour(axisColour);
    canvas.setLineWidth(1);
    // Half a unit inside the area, so that the line of width 1 fills whole pixels and stays within
    // the area's edges.
    canvas.rectangle(area.left + 0.5, area.top + 0.5, area.width() - 1, area.height() - 1);
    canvas.stroke();
}

} // namespace

void drawPanel(Canvas& canvas, PlotPanel panel, const PanelSeries& series,
               const PanelPlace& place) {
    const PlotRect& area = place.area;
    const std::vector<double> counts = countsOf(series, panel);
    // Without counts there is no horizontal scale, and a lower bound of 0 or less has no
    // logarithm; only the frame is drawn then.
    if (counts.empty() || place.values.lo <= 0) {
        drawFrame(canvas, area);
        return;
    }
    const LogScale x = countScale(counts, area.left, area.right);
    // Bottom comes before top because canvas y grows downwards: the lowest value belongs at the
    // bottom.
    const LogScale y(place.values.lo, place.values.hi, area.bottom, area.top);
    drawCountAxis(canvas, x, counts, place);
    drawValueAxis(canvas, panel, y, place);
    drawFrame(canvas, area);
    if (!anyAboveZero(series, panel)) {
        canvas.setColour(noteColour);
        canvas.text("keine Werte über 0", (area.left + area.right) / 2,
                    (area.top + area.bottom) / 2, Align::centre, {13});
        return;
    }
    const std::vector<Guide> guides = guidesFor(series, panel, counts);
    // Guides can run beyond the row's value range and are cut off at the panel's edge. Their
    // labels stand right of the area, so they have to wait until after unclip.
    canvas.clipTo(area.left, area.top, area.width(), area.height());
    drawGuides(canvas, guides, x, y, counts);
    for (std::size_t i = 0; i < series.size(); ++i) {
        drawSeries(canvas, *series[i], panel, static_cast<int>(i), x, y);
    }
    canvas.unclip();
    labelGuides(canvas, guides, y, counts, area);
}
