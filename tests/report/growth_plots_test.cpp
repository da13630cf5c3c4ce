/*
 * Checks the growth pictures by drawing invented measurements into a temporary directory and
 * reading the PNG back pixel by pixel. A made-up report with well separated lines is written as
 * pictures, one of them is loaded, and the pixels of an algorithm's colour are counted inside the
 * rectangles of the plot layout. A line is thus recognised by its exact colour alone. Further
 * tests cover the file names and the error for a directory that cannot be made.
 */
#include "report/growth_plots.h"
#include "report/plot_layout.h"
#include "report/plot_style.h"
#include "temporary_directory.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// Positions in the catalogue, counted from 0. They decide both which measurements get no
// comparisons and which lines must be absent from that panel.
constexpr int radixExchange = 12;
constexpr int straightRadix = 13;

// All fourteen algorithms on one degree at three counts, every line apart from
// the others; the two radix sorts count no comparisons.
Report separatedLines(std::int16_t degree) {
    Report report{42, 20, {}, {}};
    for (int bit = 0; bit < 14; ++bit) {
        for (const std::int16_t n : {50, 600, 5000}) {
            // The factor is 1 at 50 elements, so the lines start at multiples of the scale, and
            // the exponent rises with bit: at 5000 elements it is 100 for bit 0 and 100^1.5 = 1000
            // for bit 7.
            const double grows = std::pow(n / 50.0, 1.0 + bit / 14.0);
            const auto value = [&](double scale) {
                // The largest value, scale 900 with bit 13 at 5000 elements, is about 91 million
                // and fits into 32 bits.
                return static_cast<std::int32_t>(scale * (bit + 1) * grows);
            };
            const bool radix = bit == radixExchange || bit == straightRadix;
            report.measurements.push_back({{bit, degree, n},
                                           radix ? 0 : value(40),
                                           value(25),
                                           3,
                                           std::int64_t{value(900)},
                                           std::int64_t{value(800)}});
        }
    }
    // Growth is derived from the measurements, so it has to wait until the list is complete.
    report.growth = growthOf(report.measurements);
    return report;
}

struct Picture {
    // Cairo returns an error surface rather than null when the file cannot be read, so the pointer
    // alone says nothing: valid() must be asked before pixels are read.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;

    explicit Picture(const std::filesystem::path& png)
        : surface(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {}

    bool valid() const { return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }

    // Cairo keeps a pixel as a 32-bit number in the machine's byte order, with red in bits 16 to
    // 23: 0xff336699 gives 33, 66, 99 in hex, and the top byte is ignored. Rows are found by the
    // stride, which may be longer than the width. x and y are not checked and must lie inside the
    // picture.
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
        // The edges are cut to whole pixels, and right and bottom are left out: 10.7 to 20.3
        // covers the pixels 10 to 19.
        for (int y = static_cast<int>(r.top); y < static_cast<int>(r.bottom); ++y) {
            for (int x = static_cast<int>(r.left); x < static_cast<int>(r.right); ++x) {
                // Pixels blended with the background at the edge of a line do not count, so a line
                // gives fewer hits than it seems to cover.
                n += at(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
};

// A file that cannot be opened gives an empty text, which then fails the checks on its contents.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GrowthPlotsTest, OnePictureAsPngAndSvgPerDegreeNamedAfterIt) {
    TemporaryDirectory dir;
    Report report = separatedLines(0);
    const Report second = separatedLines(6);
    // Only the measurements are joined; the growth figures remain those of degree 0, and still
    // both degrees must get their pictures.
    report.measurements.insert(report.measurements.end(), second.measurements.begin(),
                               second.measurements.end());
    // Neither "neu" nor "plots" exists yet, so the missing parent directory has to be made too.
    const auto written = writeGrowthPlots(report, dir.path() / "neu" / "plots");
    const std::vector<std::filesystem::path> expected{
        dir.path() / "neu/plots/unsortiert.png", dir.path() / "neu/plots/unsortiert.svg",
        dir.path() / "neu/plots/2-elem-einsortieren.png",
        dir.path() / "neu/plots/2-elem-einsortieren.svg"};
    EXPECT_EQ(written, expected);
    for (const auto& path : expected) {
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
    const Picture png(expected[0]);
    ASSERT_TRUE(png.valid());
    EXPECT_EQ(png.width(), plotWidth);
    EXPECT_EQ(png.height(), plotHeight);
    const std::string svg = contentOf(expected[1]);
    // With 0 as the last position rfind can match only at the very start, so this asks whether the
    // text begins with the XML declaration.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0U);
    EXPECT_NE(svg.find("<svg "), std::string::npos);
    EXPECT_NE(svg.find("width=\"1400px\" height=\"1000px\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(GrowthPlotsTest, EveryAlgorithmHasItsLineInEveryPanelAndItsColourInTheLegend) {
    TemporaryDirectory dir;
    writeGrowthPlots(separatedLines(0), dir.path());
    const Picture png(dir.path() / "unsortiert.png");
    ASSERT_TRUE(png.valid());
    const PlotLayout& layout = plotLayout();
    for (int bit = 0; bit < 14; ++bit) {
        SCOPED_TRACE(bit);
        const Rgb colour = algorithmColour(bit);
        EXPECT_GT(png.count(colour, layout.legend), 20) << "legend";
        for (const PlotPanel panel : plotPanels) {
            // The panel's enum value is the index into the areas, so both must keep the same
            // order.
            const int pixels = png.count(colour, layout.areas[static_cast<int>(panel)]);
            const bool noLine =
                panel == PlotPanel::comparisons && (bit == radixExchange || bit == straightRadix);
            if (noLine) {
                EXPECT_EQ(pixels, 0) << "no comparisons, no line";
            } else {
                EXPECT_GT(pixels, 100) << "panel " << static_cast<int>(panel);
            }
        }
    }
    for (const PlotPanel panel : plotPanels) {
        EXPECT_GT(png.count(guideColour, layout.areas[static_cast<int>(panel)]), 100)
            << "the dashed guides";
    }
}

TEST(GrowthPlotsTest, TheLegendAndThePanelsDoNotOverlapAndLinesStayInTheirPanels) {
    const PlotLayout& layout = plotLayout();
    // Rectangles that merely share an edge do not overlap: with a.right and b.left both 100,
    // b.left < a.right is false.
    const auto overlap = [](const PlotRect& a, const PlotRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const PlotRect& panel : layout.panels) {
        EXPECT_FALSE(overlap(panel, layout.legend));
        EXPECT_FALSE(overlap(panel, layout.title));
        for (const PlotRect& other : layout.panels) {
            // A panel would overlap itself, so it is told apart from the others by its address.
            EXPECT_TRUE(&panel == &other || !overlap(panel, other));
        }
    }
    TemporaryDirectory dir;
    writeGrowthPlots(separatedLines(0), dir.path());
    const Picture png(dir.path() / "unsortiert.png");
    for (int y = 0; y < plotHeight; ++y) {
        for (int x = 0; x < plotWidth; ++x) {
            // Inside means the plot areas, not the whole panels: a line that ran out into the
            // margin of its own panel would be found as well.
            const bool inside = layout.legend.contains(x, y) ||
                                std::any_of(layout.areas.begin(), layout.areas.end(),
                                            [&](const PlotRect& r) { return r.contains(x, y); });
            if (inside) {
                continue;
            }
            for (int bit = 0; bit < 14; ++bit) {
                // The assertion ends the test at the first stray pixel instead of reporting each
                // one of a long line.
                ASSERT_FALSE(png.at(x, y) == algorithmColour(bit))
                    << "colour of " << bit << " at " << x << "," << y;
            }
        }
    }
}

TEST(GrowthPlotsTest, ADirectoryThatCannotBeMadeIsAGermanError) {
    TemporaryDirectory dir;
    // The stream is a temporary and closes at the end of the statement, so a regular file stands
    // where the next call needs a directory.
    std::ofstream(dir.path() / "datei") << "x";
    try {
        writeGrowthPlots(separatedLines(0), dir.path() / "datei" / "plots");
        // Reached only if nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const PlotError& e) {
        EXPECT_NE(std::string(e.what()).find("nicht anlegen"), std::string::npos) << e.what();
    }
}

TEST(GrowthPlotsTest, FileNamesAfterTheDegrees) {
    // The position in the list is the degree.
    const char* const stems[] = {
        "unsortiert",  "umgekehrt-sortiert", "sortiert",           "umgekehrt-vorsortiert",
        "vorsortiert", "konstant",           "2-elem-einsortieren"};
    for (std::int16_t d = 0; d < 7; ++d) {
        EXPECT_EQ(plotFileStem(d), stems[d]);
    }
}

} // namespace
