/*
 * Draws the growth picture of each degree with cairo and stores it as PNG and SVG.
 * writeGrowthPlots makes the directory and goes through the report's degrees; writePng and
 * writeSvg each set up their own surface and both call drawGrowthPlot, so the two files show the
 * same picture. Failures surface as PlotError, which ends the loop and leaves the pictures written
 * before it on disk.
 */
#include "report/growth_plots.h"

#include "model/choices.h"
#include "report/plot_layout.h"
#include "report/plot_legend.h"
#include "report/plot_panel.h"
#include "report/plot_series.h"
#include "report/plot_style.h"
#include "report/plot_text.h"
#include "report/report_tables.h"

#include <cairo-svg.h>
#include <system_error>

namespace {

// Keeps the order of the series, so the legend lists the algorithms as the panel has them.
std::vector<int> bitsOf(const std::vector<PlotSeries>& series) {
    std::vector<int> bits;
    for (const PlotSeries& s : series) {
        bits.push_back(s.bit);
    }
    return bits;
}

void drawTitle(cairo_t* cr, const Report& report, std::int16_t degree, bool withGuides) {
    const PlotRect& box = plotLayout().title;
    setColour(cr, textColour);
    setFont(cr, 24, true);
    drawText(
        cr, std::string("Wachstum der Sortierverfahren: Sortiergrad „") + degreeNames[degree] + "“",
        box.width() / 2, 40, Align::centre);
    setFont(cr, 14);
    setColour(cr, noteColour);
    // The note explains the dashed guides only when they are asked for; otherwise the sentence
    // closes up around the empty string.
    const std::string guides =
        withGuides ? "gestrichelt: N² und N log N zum Vergleich der Steigungen · " : "";
    drawText(cr,
             "beide Achsen logarithmisch · " + guides + "Seed " + std::to_string(report.seed) +
                 " · Laufzeit je Messung aus mindestens 3 Läufen und " +
                 std::to_string(report.minMs) + " ms",
             box.width() / 2, 68, Align::centre);
}

// Drawing reports no errors itself, so the status of the final write decides. The context is
// released before the pixels are written, and the surface only afterwards, because writing still
// reads it.
void writePng(const Report& report, std::int16_t degree, const std::filesystem::path& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, plotWidth, plotHeight);
    cairo_t* cr = cairo_create(surface);
    drawGrowthPlot(cr, report, degree);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw PlotError("kann " + path.string() +
                        " nicht schreiben: " + cairo_status_to_string(status));
    }
}

void writeSvg(const Report& report, std::int16_t degree, const std::filesystem::path& path) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), plotWidth, plotHeight);
    // Makes the width and height count as pixels, the same numbers the PNG uses.
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    drawGrowthPlot(cr, report, degree);
    cairo_destroy(cr);
    // Finishing writes out what cairo still holds back, so a failed write may show only now. The
    // status must therefore be read after this call and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw PlotError("kann " + path.string() +
                        " nicht schreiben: " + cairo_status_to_string(status));
    }
}

} // namespace

// The background comes first because painting covers the whole surface. The panels follow, since
// the title and legend depend on the series gathered for them.
void drawGrowthPlot(cairo_t* cr, const Report& report, std::int16_t degree) {
    setColour(cr, backgroundColour);
    cairo_paint(cr);
    std::array<std::vector<PlotSeries>, 3> panels;
    for (const PlotPanel panel : plotPanels) {
        panels[static_cast<int>(panel)] = panelSeries(report, degree, panel);
        drawPanel(cr, panel, panels[static_cast<int>(panel)]);
    }
    // One element count gives single points without a slope to compare, so the guides are left out
    // of the title and legend. The first series of the first panel stands for all.
    const bool severalCounts = !panels[0].empty() && panels[0].front().points.size() > 1;
    drawTitle(cr, report, degree, severalCounts);
    drawLegend(cr, bitsOf(panels[0]), panels, severalCounts);
}

std::string plotFileStem(std::int16_t degree) {
    std::string stem;
    for (const char c : std::string(degreeNames[degree])) {
        if (c == ' ') {
            stem += '-';
        } else if (c != '.') {
            // tolower is defined only for unsigned char values and EOF, so a negative char must be
            // cast first. A name like "2 Elem. einsortieren" becomes "2-elem-einsortieren".
            stem += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return stem;
}

std::vector<std::filesystem::path> writeGrowthPlots(const Report& report,
                                                    const std::filesystem::path& directory) {
    std::error_code error;
    // A directory that already exists sets no error.
    std::filesystem::create_directories(directory, error);
    if (error) {
        throw PlotError("kann das Verzeichnis " + directory.string() +
                        " nicht anlegen: " + error.message());
    }
    std::vector<std::filesystem::path> written;
    for (const std::int16_t degree : reportDegrees(report)) {
        const std::filesystem::path stem = directory / plotFileStem(degree);
        writePng(report, degree, stem.string() + ".png");
        writeSvg(report, degree, stem.string() + ".svg");
        written.push_back(stem.string() + ".png");
        written.push_back(stem.string() + ".svg");
    }
    return written;
}
