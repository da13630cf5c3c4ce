#pragma once

#include "plot/cairo/plot_layout.h"
#include "plot/plot_module.h"
#include "plot/plot_picture.h"

#include <cairo.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A PNG read back with Cairo from its bytes, pixel by pixel.
struct PngPicture {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;

    explicit PngPicture(const std::string& bytes) : surface(read(bytes), cairo_surface_destroy) {}

    bool valid() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }

    PlotColour at(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface.get()) +
                                   y * cairo_image_surface_get_stride(surface.get());
        std::uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, sizeof pixel);
        return {static_cast<std::uint8_t>(pixel >> 16 & 0xff),
                static_cast<std::uint8_t>(pixel >> 8 & 0xff),
                static_cast<std::uint8_t>(pixel & 0xff)};
    }

    // Pixels of exactly the colour inside the rectangle.
    int count(const PlotColour& colour, const PlotRect& r) const {
        int n = 0;
        for (int y = static_cast<int>(r.top); y < static_cast<int>(r.bottom); ++y) {
            for (int x = static_cast<int>(r.left); x < static_cast<int>(r.right); ++x) {
                n += at(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    // The highest row (smallest y) of the rectangle with the colour in it, or -1.
    int topmost(const PlotColour& colour, const PlotRect& r) const {
        for (int y = static_cast<int>(r.top); y < static_cast<int>(r.bottom); ++y) {
            for (int x = static_cast<int>(r.left); x < static_cast<int>(r.right); ++x) {
                if (at(x, y) == colour) {
                    return y;
                }
            }
        }
        return -1;
    }

  private:
    struct Reading {
        const std::string& bytes;
        std::size_t at = 0;
    };
    static cairo_status_t next(void* closure, unsigned char* data, unsigned int length) {
        auto* reading = static_cast<Reading*>(closure);
        if (reading->at + length > reading->bytes.size()) {
            return CAIRO_STATUS_READ_ERROR;
        }
        std::memcpy(data, reading->bytes.data() + reading->at, length);
        reading->at += length;
        return CAIRO_STATUS_SUCCESS;
    }
    static cairo_surface_t* read(const std::string& bytes) {
        Reading reading{bytes};
        return cairo_image_surface_create_from_png_stream(next, &reading);
    }
};

// The colour of series k of the test pictures: far apart from each other and
// from every colour the picture draws itself.
inline PlotColour seriesColour(int k) {
    return {static_cast<std::uint8_t>(30 + 15 * k), static_cast<std::uint8_t>(200 - 11 * k),
            static_cast<std::uint8_t>(k % 2 == 0 ? 40 : 170)};
}

// Fourteen series at three counts, every line apart from the others, in four
// groups of 4, 4, 4 and 2; the last two have no comparisons (as the radix sorts).
inline PlotPicture separatedLines(const std::string& stem) {
    PlotPicture picture{stem, "Wachstum: " + stem, "Seed 42", {}};
    for (int k = 0; k < 14; ++k) {
        PlotSeries series{seriesColour(k), "Reihe " + std::to_string(k + 1), k / 4, {}};
        for (const double n : {50.0, 600.0, 5000.0}) {
            const double grows = (k + 1) * std::pow(n / 50.0, 1.0 + k / 14.0);
            const bool noComparisons = k >= 12;
            series.panels[0].push_back({n, noComparisons ? 0.0 : std::floor(40 * grows)});
            series.panels[1].push_back({n, std::floor(25 * grows)});
            series.panels[2].push_back({n, std::floor(900 * grows)});
        }
        picture.series.push_back(series);
    }
    return picture;
}

// The file of that name among the encoded ones ("" when there is none).
inline std::string encodedFile(const std::vector<EncodedFile>& files, const std::string& name) {
    for (const EncodedFile& file : files) {
        if (file.name == name) {
            return file.bytes;
        }
    }
    return {};
}
