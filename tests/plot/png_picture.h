#pragma once

#include "plot/cairo/plot_layout.h"
#include "plot/cairo/plot_style.h"
#include "plot/plot_picture.h"

#include <cairo.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A PNG read back with Cairo, pixel by pixel.
struct PngPicture {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;

    explicit PngPicture(const std::filesystem::path& png)
        : surface(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {}

    bool valid() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }

    Rgb at(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface.get()) +
                                   y * cairo_image_surface_get_stride(surface.get());
        std::uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, sizeof pixel);
        return {static_cast<std::uint8_t>(pixel >> 16 & 0xff),
                static_cast<std::uint8_t>(pixel >> 8 & 0xff),
                static_cast<std::uint8_t>(pixel & 0xff)};
    }

    // Pixels of exactly the colour inside the rectangle.
    int count(const Rgb& colour, const PlotRect& r) const {
        int n = 0;
        for (int y = static_cast<int>(r.top); y < static_cast<int>(r.bottom); ++y) {
            for (int x = static_cast<int>(r.left); x < static_cast<int>(r.right); ++x) {
                n += at(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
};

inline std::string fileContent(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fourteen series at three counts, every line apart from the others; the last
// two have no comparisons (as the radix sorts).
inline PlotPicture separatedLines(const std::string& stem) {
    PlotPicture picture{stem, "Wachstum: " + stem, "Seed 42", {}};
    for (int colour = 0; colour < 14; ++colour) {
        PlotSeries series{colour, "Reihe " + std::to_string(colour + 1), {}};
        for (const double n : {50.0, 600.0, 5000.0}) {
            const double grows = (colour + 1) * std::pow(n / 50.0, 1.0 + colour / 14.0);
            const bool noComparisons = colour >= 12;
            series.panels[0].push_back({n, noComparisons ? 0.0 : std::floor(40 * grows)});
            series.panels[1].push_back({n, std::floor(25 * grows)});
            series.panels[2].push_back({n, std::floor(900 * grows)});
        }
        picture.series.push_back(series);
    }
    return picture;
}
