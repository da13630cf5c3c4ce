/*
 * Turns pictures into PNG and SVG bytes in memory. Both formats go through the same drawPicture(),
 * once on a Cairo canvas over an image surface and once on a canvas that builds the SVG document.
 * Only the PNG side reports errors, and the first one ends the whole run.
 */
#include "plot/cairo/encoded_pictures.h"

#include "plot/cairo/cairo_canvas.h"
#include "plot/cairo/picture_drawing.h"
#include "plot/cairo/plot_layout.h"
#include "plot/cairo/svg_canvas.h"

#include <cairo.h>
#include <memory>

namespace {

// Cairo hands over the PNG in pieces, so each call appends to the string that the closure pointer
// stands for.
cairo_status_t appendTo(void* bytes, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string cairoFailure(const std::string& file, cairo_status_t status) {
    return status == CAIRO_STATUS_NO_MEMORY ? "kein Speicher mehr für „" + file + "“"
                                            : "Cairo kann „" + file + "“ nicht zeichnen (Fehler " +
                                                  std::to_string(static_cast<int>(status)) + ")";
}

} // namespace

std::string pngOf(const PlotPicture& picture, std::string& error) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, plotWidth, plotHeight),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                          cairo_destroy);
    CairoCanvas canvas(cr.get());
    drawPicture(canvas, picture);
    std::string bytes;
    // Cairo keeps the first error in the context and ignores later drawing, so this one check
    // after drawing also covers a surface or context that could not be created.
    cairo_status_t status = cairo_status(cr.get());
    if (status == CAIRO_STATUS_SUCCESS) {
        status = cairo_surface_write_to_png_stream(surface.get(), appendTo, &bytes);
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairoFailure(picture.fileStem + ".png", status);
        // Drops the bytes already received, so that no half PNG gets out.
        return {};
    }
    return bytes;
}

std::string svgOf(const PlotPicture& picture) {
    SvgCanvas canvas(plotWidth, plotHeight);
    drawPicture(canvas, picture);
    return canvas.document();
}

std::string encodePictures(const std::vector<PlotPicture>& pictures,
                           std::vector<EncodedFile>& files) {
    for (const PlotPicture& picture : pictures) {
        std::string error;
        std::string png = pngOf(picture, error);
        // pngOf() sets the text only on failure, hence a fresh string for each picture. After an
        // error, files still holds the pictures encoded before.
        if (!error.empty()) {
            return error;
        }
        files.push_back({picture.fileStem + ".png", std::move(png)});
        files.push_back({picture.fileStem + ".svg", svgOf(picture)});
    }
    return {};
}
