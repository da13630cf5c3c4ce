/*
 * Encodes pictures in memory and judges both results: the PNG by reading its pixels back, the SVG
 * by searching its text. The tests draw mostly on one picture of fourteen series in four groups,
 * where a colour names exactly one series, so counting a colour inside a rectangle from plotLayout
 * tells whether that series was drawn there. The layout has to be asked for the same number of
 * groups as the picture has, four for separatedLines, or the rectangles belong to another
 * arrangement.
 */
#include "plot/cairo/encoded_pictures.h"
#include "plot/cairo/plot_layout.h"
#include "plot/cairo/plot_style.h"
#include "plot/cairo/svg_canvas.h"
#include "png_picture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// An empty string from encodePictures means success. The check is an EXPECT because ASSERT macros
// need a function returning void; after a failure the test goes on with whatever files there are.
std::vector<EncodedFile> encoded(const std::vector<PlotPicture>& pictures) {
    std::vector<EncodedFile> files;
    EXPECT_EQ(encodePictures(pictures, files), "");
    return files;
}

bool holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(EncodedPicturesTest, APngAndAnSvgPerPictureOfTheStatedSize) {
    const std::vector<EncodedFile> files =
        encoded({separatedLines("eins"), separatedLines("zwei")});
    std::vector<std::string> names;
    for (const EncodedFile& file : files) {
        names.push_back(file.name);
    }
    // The order is checked along with the names: picture by picture as given, the PNG before the
    // SVG.
    EXPECT_EQ(names, (std::vector<std::string>{"eins.png", "eins.svg", "zwei.png", "zwei.svg"}));
    // A name that is not among the files gives empty bytes, which Cairo cannot read; valid() is
    // then false, and the ASSERT stops the test before the sizes are asked for.
    const PngPicture png(encodedFile(files, "eins.png"));
    ASSERT_TRUE(png.valid());
    EXPECT_EQ(png.width(), 1400);
    EXPECT_EQ(png.height(), 1000);
    const std::string svg = encodedFile(files, "eins.svg");
    // With position 0 as its limit, rfind can match only at the very start, so this is a
    // starts-with test without a search through the whole text.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0U);
    EXPECT_TRUE(holds(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1400px\" "
                           "height=\"1000px\" viewBox=\"0 0 1400 1000\">"));
    // The closing tag and its newline are seven characters, so nothing may follow them. The text
    // must have at least that many for the subtraction to hold.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// Every label of the SVG is a text element a teacher can edit: the title,
// the row titles, the legend, the ticks, the guides.
TEST(EncodedPicturesTest, TheSvgWritesItsTextAsText) {
    PlotPicture picture = separatedLines("bild");
    // The name holds the characters XML reserves, so that the label is found below only in its
    // escaped form.
    picture.series[0].name = "A & <B>";
    const std::string svg = svgOf(picture);
    // Most labels are searched with the end of the opening tag before them and the closing tag
    // after them, which pins the whole content: ">5000</text>" is not satisfied by 15000.
    for (const char* label :
         {">Wachstum: bild</text>", ">Vergleiche</text>", ">Operationen</text>", ">Laufzeit</text>",
          ">Elementanzahl N</text>", ">Reihe 14</text>", ">(0 Vergleiche)</text>", ">5000</text>",
          ">N²</text>", ">N log N</text>", ">keine Werte über 0</text>",
          ">A &amp; &lt;B&gt;</text>", "font-family=\"DejaVu Sans\"", "rotate(-90)"}) {
        EXPECT_TRUE(holds(svg, label)) << label;
    }
    EXPECT_FALSE(holds(svg, "<glyph")) << "no text drawn as outlines";
    EXPECT_FALSE(holds(svg, "<symbol"));
    EXPECT_EQ(svgEscaped("\"x\" & <y>"), "&quot;x&quot; &amp; &lt;y&gt;");
}

TEST(EncodedPicturesTest, EverySeriesHasItsLinesInItsColumnAndItsColourInItsLegend) {
    std::string error;
    const PngPicture png(pngOf(separatedLines("bild"), error));
    ASSERT_TRUE(png.valid());
    const PlotLayout layout = plotLayout(4);
    for (int k = 0; k < 14; ++k) {
        SCOPED_TRACE(k);
        // The groups are filled four at a time: series 3 is in column 0, series 4 in column 1, and
        // 12 and 13 are alone in column 3.
        const int column = k / 4;
        // Only pixels of exactly the colour count, not those blended with the background at an
        // edge, so the limits here are low bounds and no measure of a line's size.
        EXPECT_GT(png.count(seriesColour(k), layout.legends[column]), 10) << "legend";
        for (const PlotPanel panel : plotPanels) {
            const int row = static_cast<int>(panel);
            const int pixels = png.count(seriesColour(k), layout.areas[column][row]);
            // The last two series have 0 comparisons at all three counts, so even a single pixel
            // of their colours in that panel is wrong.
            if (panel == PlotPanel::comparisons && k >= 12) {
                EXPECT_EQ(pixels, 0) << "no comparisons, no line";
            } else {
                EXPECT_GT(pixels, 100) << "row " << row;
            }
            // A series must also be absent from the same row of the other three columns; otherwise
            // a picture that drew every series everywhere would pass.
            for (int other = 0; other < 4; ++other) {
                if (other != column) {
                    EXPECT_EQ(png.count(seriesColour(k), layout.areas[other][row]), 0) << other;
                }
            }
        }
    }
    for (int column = 0; column < 4; ++column) {
        for (const PlotPanel panel : plotPanels) {
            if (column == 3 && panel == PlotPanel::comparisons) {
                continue; // no values, no guides
            }
            EXPECT_GT(png.count(guideColour, layout.areas[column][static_cast<int>(panel)]), 20)
                << "the dashed guides";
        }
    }
}

TEST(EncodedPicturesTest, ThePartsDoNotOverlapAndLinesStayInTheirPlaces) {
    // Every number of groups from 1 to 4 gives its own arrangement. The inner loop starts at a +
    // 1, so that each pair is compared once and no part with itself.
    for (int groups = 1; groups <= 4; ++groups) {
        const PlotLayout layout = plotLayout(groups);
        std::vector<PlotRect> parts{layout.title};
        for (int g = 0; g < groups; ++g) {
            parts.push_back(layout.legends[g]);
            parts.insert(parts.end(), layout.areas[g].begin(), layout.areas[g].end());
        }
        for (std::size_t a = 0; a < parts.size(); ++a) {
            EXPECT_LE(parts[a].right, plotWidth);
            EXPECT_LE(parts[a].bottom, plotHeight);
            for (std::size_t b = a + 1; b < parts.size(); ++b) {
                EXPECT_FALSE(overlaps(parts[a], parts[b])) << groups << ": " << a << " " << b;
            }
        }
    }
    std::string error;
    const PngPicture png(pngOf(separatedLines("bild"), error));
    const PlotLayout layout = plotLayout(4);
    // Every second pixel in both directions is looked at, a quarter of them all, which keeps the
    // search through fourteen colours short.
    for (int y = 0; y < plotHeight; y += 2) {
        for (int x = 0; x < plotWidth; x += 2) {
            bool inside = false;
            for (int g = 0; g < 4; ++g) {
                inside = inside || layout.legends[g].contains(x, y) ||
                         std::any_of(layout.areas[g].begin(), layout.areas[g].end(),
                                     [&](const PlotRect& r) { return r.contains(x, y); });
            }
            // Points inside a legend or an area skip the loop altogether. The ASSERT ends the test
            // at the first stray pixel instead of reporting each one.
            for (int k = 0; k < 14 && !inside; ++k) {
                ASSERT_FALSE(png.at(x, y) == seriesColour(k)) << k << " at " << x << "," << y;
            }
        }
    }
}

// The panels of a row share one vertical axis: the same values stand at the
// same height in every column, so that the columns compare.
TEST(EncodedPicturesTest, ThePanelsOfARowShareTheirAxis) {
    PlotPicture picture{"achse", "Achse", "", {}};
    for (int g = 0; g < 3; ++g) {
        PlotSeries series{seriesColour(g), "gleich", g, {}};
        for (auto& points : series.panels) {
            // The groups start at 1000, 2000 and 3000 but all end at 1e6, so the highest pixel of
            // each series stands for the same value and must lie in the same row of pixels.
            points = {{50, 1000.0 * (g + 1)}, {5000, 1e6}};
        }
        picture.series.push_back(series);
    }
    std::string error;
    const PngPicture png(pngOf(picture, error));
    ASSERT_TRUE(png.valid()) << error;
    const PlotLayout layout = plotLayout(3);
    for (const PlotPanel panel : plotPanels) {
        const int row = static_cast<int>(panel);
        const int top = png.topmost(seriesColour(0), layout.areas[0][row]);
        // topmost gives -1 when the colour is not found. Without this check three missing lines
        // would agree at -1 and pass.
        ASSERT_GE(top, 0);
        for (int g = 1; g < 3; ++g) {
            EXPECT_EQ(png.topmost(seriesColour(g), layout.areas[g][row]), top) << g;
        }
    }
}

TEST(EncodedPicturesTest, WithOneCountThereAreNoGuides) {
    PlotPicture picture = separatedLines("einzeln");
    for (PlotSeries& series : picture.series) {
        for (auto& points : series.panels) {
            // Only the point at N = 50 is left in each panel of each series, so there is nothing
            // to join by a line and no growth to compare with a guide.
            points.resize(1);
        }
    }
    EXPECT_FALSE(picture.severalCounts());
    std::string error;
    const PngPicture png(pngOf(picture, error));
    const PlotLayout layout = plotLayout(4);
    for (int g = 0; g < 4; ++g) {
        for (const PlotRect& area : layout.areas[g]) {
            EXPECT_LE(png.count(guideColour, area), 3) << "a smoothed pixel of the frame at most";
        }
    }
    // A single point has no line, so the pixels counted here can come only from the mark at the
    // point.
    EXPECT_GT(png.count(seriesColour(0), layout.areas[0][0]), 20) << "the marks";
    EXPECT_FALSE(holds(svgOf(picture), "N log N"));
}

} // namespace
