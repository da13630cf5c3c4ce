/*
 * Draws pictures straight on Cairo contexts and writes each as a PNG and an SVG file.
 * writePictures() makes the directory, then has both writers run the same drawPicture() on their
 * own kind of surface. Errors travel as texts, the empty string meaning success, and the first one
 * found ends the run.
 */
#include "plot/cairo/picture_files.h"

#include "plot/cairo/plot_layout.h"
#include "plot/cairo/plot_legend.h"
#include "plot/cairo/plot_panel.h"
#include "plot/cairo/plot_style.h"
#include "plot/cairo/plot_text.h"

#include <cairo-svg.h>
#include <filesystem>
#include <system_error>

namespace {

void drawTitle(cairo_t* cr, const PlotPicture& picture) {
    const PlotRect& box = plotLayout().title;
    setColour(cr, textColour);
    setFont(cr, 24, true);
    drawText(cr, picture.title, box.width() / 2, 40, Align::centre);
    setFont(cr, 14);
    setColour(cr, noteColour);
    const std::string guides = picture.severalCounts()
                                   ? "gestrichelt: N² und N log N zum Vergleich der Steigungen · "
                                   : "";
    drawText(cr, "beide Achsen logarithmisch · " + guides + picture.note, box.width() / 2, 68,
             Align::centre);
}

std::string failure(const std::string& path, cairo_status_t status) {
    return "kann „" + path + "“ nicht schreiben: " + cairo_status_to_string(status);
}

std::string writePng(const PlotPicture& picture, const std::string& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, plotWidth, plotHeight);
    cairo_t* cr = cairo_create(surface);
    drawPicture(cr, picture);
    // The surface holds its own reference count, so the drawn image outlives the context and can
    // still be written.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? "" : failure(path, status);
}

std::string writeSvg(const PlotPicture& picture, const std::string& path) {
    cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), plotWidth, plotHeight);
    // Sets the document's size in pixels, so that it matches the PNG's.
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    drawPicture(cr, picture);
    cairo_destroy(cr);
    // Finishing writes out what is still pending, so the status is read only afterwards. A file
    // that could not be opened shows up here too: Cairo then returns a surface in an error state,
    // on which drawing does nothing.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? "" : failure(path, status);
}

} // namespace

void drawPicture(cairo_t* cr, const PlotPicture& picture) {
    // The background covers the whole surface and so must come before panels, title and legend.
    setColour(cr, backgroundColour);
    cairo_paint(cr);
    for (const PlotPanel panel : plotPanels) {
        drawPanel(cr, panel, picture.series);
    }
    drawTitle(cr, picture);
    drawLegend(cr, picture);
}

std::string writePictures(const std::vector<PlotPicture>& pictures, const std::string& directory) {
    std::error_code error;
    // With an error code the call does not throw for file system errors, and a directory that
    // already exists is no error.
    std::filesystem::create_directories(directory, error);
    if (error) {
        return "kann das Verzeichnis „" + directory + "“ nicht anlegen: " + error.message();
    }
    for (const PlotPicture& picture : pictures) {
        // The endings are appended, not exchanged, so a dot within fileStem survives: "a.b"
        // becomes "a.b.png".
        const std::string stem = (std::filesystem::path(directory) / picture.fileStem).string();
        // Both files are written while the list is built, before either result is looked at. A
        // failed PNG therefore does not stop its SVG, and its message is the one returned.
        for (const auto& written :
             {writePng(picture, stem + ".png"), writeSvg(picture, stem + ".svg")}) {
            if (!written.empty()) {
                return written;
            }
        }
    }
    return {};
}
