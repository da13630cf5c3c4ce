#include "plot/cairo/plot_panel.h"

#include "plot/cairo/log_scale.h"
#include "plot/cairo/plot_style.h"
#include "plot/cairo/plot_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

struct Guide {
    std::string label;
    std::function<double(double)> at; // value at count n
};

std::vector<double> countsOf(const std::vector<PlotSeries>& series, PlotPanel panel) {
    std::vector<double> counts;
    for (const PlotSeries& s : series) {
        for (const SeriesPoint& p : s.points(panel)) {
            counts.push_back(p.count);
        }
    }
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

bool anyAboveZero(const std::vector<PlotSeries>& series, PlotPanel panel) {
    for (const PlotSeries& s : series) {
        if (!s.allZero(panel)) {
            return true;
        }
    }
    return false;
}

// The guides start together at the geometric mean of the values above 0 at
// the smallest count, so that a line parallel to a guide grows like it. With
// one count there is no growth to compare, and no guide.
std::vector<Guide> guidesFor(const std::vector<PlotSeries>& series, PlotPanel panel,
                             const std::vector<double>& counts) {
    if (counts.size() < 2) {
        return {};
    }
    const double firstCount = counts.front();
    double logSum = 0;
    int n = 0;
    for (const PlotSeries& s : series) {
        for (const SeriesPoint& p : s.points(panel)) {
            if (p.count == firstCount && p.value > 0) {
                logSum += std::log(p.value);
                ++n;
            }
        }
    }
    if (n == 0) {
        return {};
    }
    const double start = std::exp(logSum / n);
    const double n0 = firstCount;
    return {{"N²", [=](double c) { return start * (c / n0) * (c / n0); }},
            {"N log N", [=](double c) { return start * c * std::log(c) / (n0 * std::log(n0)); }}};
}

DecadeRange valueRange(const std::vector<PlotSeries>& series, PlotPanel panel,
                       const std::vector<Guide>& guides, const std::vector<double>& counts) {
    double lo = HUGE_VAL;
    double hi = 0;
    for (const PlotSeries& s : series) {
        for (const SeriesPoint& p : s.points(panel)) {
            if (p.value > 0) {
                lo = std::min(lo, p.value);
                hi = std::max(hi, p.value);
            }
        }
    }
    for (const Guide& g : guides) {
        for (const double c : {counts.front(), counts.back()}) {
            lo = std::min(lo, g.at(c));
            hi = std::max(hi, g.at(c));
        }
    }
    return decadeRange(lo, hi);
}

LogScale countScale(const std::vector<double>& counts, const PlotRect& area) {
    const double spread = counts.front() == counts.back() ? 2.0 : 1.35;
    return {counts.front() / spread, counts.back() * spread, area.left, area.right};
}

void drawLine(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void drawCountAxis(cairo_t* cr, const LogScale& x, const std::vector<double>& counts,
                   const PlotRect& area) {
    setFont(cr, 13);
    cairo_set_line_width(cr, 1);
    for (const double c : counts) {
        const double px = std::round(x.at(c)) + 0.5;
        setColour(cr, gridColour);
        drawLine(cr, px, area.top, px, area.bottom);
        setColour(cr, axisColour);
        drawLine(cr, px, area.bottom, px, area.bottom + 5);
        setColour(cr, textColour);
        drawText(cr, std::to_string(static_cast<int>(c)), px, area.bottom + 20, Align::centre);
    }
    setFont(cr, 14);
    drawText(cr, "Elementanzahl N", (area.left + area.right) / 2, area.bottom + 44, Align::centre);
}

void drawValueAxis(cairo_t* cr, PlotPanel panel, const LogScale& y, const DecadeRange& range,
                   const PlotRect& area) {
    const std::vector<double> decades = decadesOf(range);
    const double perDecade = area.height() / static_cast<double>(decades.size() - 1);
    cairo_set_line_width(cr, 1);
    setFont(cr, 13);
    for (std::size_t i = 0; i < decades.size(); ++i) {
        const double py = std::round(y.at(decades[i])) + 0.5;
        setColour(cr, gridColour);
        drawLine(cr, area.left, py, area.right, py);
        setColour(cr, axisColour);
        drawLine(cr, area.left - 6, py, area.left, py);
        for (int m = 2; m <= 9 && perDecade >= 30 && i + 1 < decades.size(); ++m) {
            const double minor = std::round(y.at(decades[i] * m)) + 0.5;
            drawLine(cr, area.left - 3, minor, area.left, minor);
        }
        setColour(cr, textColour);
        const std::string text =
            panel == PlotPanel::time ? timeTickText(decades[i]) : countTickText(decades[i]);
        drawText(cr, text, area.left - 9, py + 4.5, Align::right);
    }
}

void drawGuides(cairo_t* cr, const std::vector<Guide>& guides, const LogScale& x, const LogScale& y,
                const std::vector<double>& counts) {
    const double dashes[] = {8, 5};
    cairo_set_line_width(cr, 1.6);
    for (const Guide& g : guides) {
        setColour(cr, guideColour);
        cairo_set_dash(cr, dashes, 2, 0);
        const double steps = 40;
        const double first = std::log(counts.front());
        const double last = std::log(counts.back());
        for (int i = 0; i <= steps; ++i) {
            const double c = std::exp(first + (last - first) * i / steps);
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, x.at(c), y.at(g.at(c)));
        }
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

// Beside the end of each guide, reaching into the panel's right margin.
void labelGuides(cairo_t* cr, const std::vector<Guide>& guides, const LogScale& x,
                 const LogScale& y, const std::vector<double>& counts) {
    setFont(cr, 13, true);
    setColour(cr, guideColour);
    for (const Guide& g : guides) {
        drawText(cr, g.label, x.at(counts.back()) + 6, y.at(g.at(counts.back())) + 4, Align::left);
    }
}

void drawSeries(cairo_t* cr, const PlotSeries& s, PlotPanel panel, int drawn, const LogScale& x,
                const LogScale& y) {
    setColour(cr, algorithmColour(s.colour));
    cairo_set_line_width(cr, seriesLineWidth(drawn));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool drawing = false;
    for (const SeriesPoint& p : s.points(panel)) {
        if (!(p.value > 0)) {
            drawing = false;
            continue;
        }
        (drawing ? cairo_line_to : cairo_move_to)(cr, x.at(p.count), y.at(p.value));
        drawing = true;
    }
    cairo_stroke(cr);
    for (const SeriesPoint& p : s.points(panel)) {
        if (p.value > 0) {
            drawMarker(cr, algorithmMarker(s.colour), x.at(p.count), y.at(p.value),
                       seriesMarkerSize(drawn));
        }
    }
}

void drawFrame(cairo_t* cr, PlotPanel panel, const PlotRect& box, const PlotRect& area) {
    setColour(cr, textColour);
    setFont(cr, 17, true);
    drawText(cr, panelTitle(panel), (area.left + area.right) / 2, box.top + 28, Align::centre);
    setFont(cr, 14);
    drawUpwardText(cr, panelAxisLabel(panel), box.left + 20, (area.top + area.bottom) / 2);
    setColour(cr, axisColour);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, area.left + 0.5, area.top + 0.5, area.width() - 1, area.height() - 1);
    cairo_stroke(cr);
}

} // namespace

void drawPanel(cairo_t* cr, PlotPanel panel, const std::vector<PlotSeries>& series) {
    const PlotRect& box = plotLayout().panels[static_cast<int>(panel)];
    const PlotRect& area = plotLayout().areas[static_cast<int>(panel)];
    const std::vector<double> counts = countsOf(series, panel);
    if (!anyAboveZero(series, panel)) {
        drawFrame(cr, panel, box, area);
        setFont(cr, 14);
        drawText(cr, "keine Werte über 0", (area.left + area.right) / 2,
                 (area.top + area.bottom) / 2, Align::centre);
        return;
    }
    const std::vector<Guide> guides = guidesFor(series, panel, counts);
    const DecadeRange range = valueRange(series, panel, guides, counts);
    const LogScale x = countScale(counts, area);
    const LogScale y(range.lo, range.hi, area.bottom, area.top);
    drawCountAxis(cr, x, counts, area);
    drawValueAxis(cr, panel, y, range, area);
    drawFrame(cr, panel, box, area);
    cairo_save(cr);
    cairo_rectangle(cr, area.left, area.top, area.width(), area.height());
    cairo_clip(cr);
    drawGuides(cr, guides, x, y, counts);
    for (std::size_t i = 0; i < series.size(); ++i) {
        drawSeries(cr, series[i], panel, static_cast<int>(i), x, y);
    }
    cairo_restore(cr);
    labelGuides(cr, guides, x, y, counts);
}
