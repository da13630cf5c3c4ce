/*
 * Has writePictures put pictures into a folder and checks the files, the places of the parts and
 * the error texts. An empty string means that everything was written; otherwise the string is a
 * message in German. Each test works in its own TemporaryDirectory, so that files of one test
 * cannot satisfy another. The rectangles in which colours are counted come from plotLayout(), here
 * with one legend and one area per panel.
 */
#include "plot/cairo/picture_files.h"
#include "plot/cairo/plot_layout.h"
#include "plot/cairo/plot_style.h"
#include "png_picture.h"
#include "support/temporary_directory.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(PictureFilesTest, APngAndAnSvgPerPictureOfTheStatedSize) {
    TemporaryDirectory dir;
    // Neither "neu" nor "bilder" is created by the test, so writePictures has to make both levels
    // itself.
    const std::string folder = (dir.path() / "neu" / "bilder").string();
    EXPECT_EQ(writePictures({separatedLines("eins"), separatedLines("zwei")}, folder), "");
    for (const char* name : {"eins.png", "eins.svg", "zwei.png", "zwei.svg"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder) / name)) << name;
    }
    const PngPicture png(std::filesystem::path(folder) / "eins.png");
    ASSERT_TRUE(png.valid());
    EXPECT_EQ(png.width(), plotWidth);
    EXPECT_EQ(png.height(), plotHeight);
    // The constants are held to plain numbers too: a comparison with plotWidth and plotHeight
    // alone would still pass if the constants changed, while the text of the SVG below expects
    // 1400 and 1000.
    EXPECT_EQ(plotWidth, 1400);
    EXPECT_EQ(plotHeight, 1000);
    const std::string svg = fileContent(std::filesystem::path(folder) / "eins.svg");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0U);
    EXPECT_NE(svg.find("<svg "), std::string::npos);
    EXPECT_NE(svg.find("width=\"1400px\" height=\"1000px\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST(PictureFilesTest, EverySeriesHasItsLineInEveryPanelAndItsColourInTheLegend) {
    TemporaryDirectory dir;
    ASSERT_EQ(writePictures({separatedLines("bild")}, dir.path().string()), "");
    const PngPicture png(dir.path() / "bild.png");
    ASSERT_TRUE(png.valid());
    const PlotLayout& layout = plotLayout();
    for (int colour = 0; colour < 14; ++colour) {
        SCOPED_TRACE(colour);
        EXPECT_GT(png.count(algorithmColour(colour), layout.legend), 20) << "legend";
        for (const PlotPanel panel : plotPanels) {
            const int pixels =
                png.count(algorithmColour(colour), layout.areas[static_cast<int>(panel)]);
            // Series 12 and 13 have 0 comparisons at every count, so this panel must hold no pixel
            // in their colours, while the other two panels need a line for them as well.
            if (panel == PlotPanel::comparisons && colour >= 12) {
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

TEST(PictureFilesTest, TheLegendAndThePanelsDoNotOverlapAndLinesStayInTheirPanels) {
    const PlotLayout& layout = plotLayout();
    const auto overlap = [](const PlotRect& a, const PlotRect& b) {
        // Edges that only touch are no overlap: a rectangle from 0 to 100 and one from 100 to 200
        // fail at 100 < 100. All four comparisons must hold, as two rectangles may share a range
        // in one direction and still lie apart in the other.
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const PlotRect& panel : layout.panels) {
        EXPECT_FALSE(overlap(panel, layout.legend));
        EXPECT_FALSE(overlap(panel, layout.title));
        for (const PlotRect& other : layout.panels) {
            // The inner loop meets the outer panel itself, which of course overlaps. Comparing
            // addresses leaves it out, and that works only because both loops take their elements
            // by reference.
            EXPECT_TRUE(&panel == &other || !overlap(panel, other));
        }
    }
    TemporaryDirectory dir;
    ASSERT_EQ(writePictures({separatedLines("bild")}, dir.path().string()), "");
    const PngPicture png(dir.path() / "bild.png");
    // Every pixel is visited here. Those inside the legend or an area are passed over, and the
    // first series colour found anywhere else ends the test.
    for (int y = 0; y < plotHeight; ++y) {
        for (int x = 0; x < plotWidth; ++x) {
            const bool inside = layout.legend.contains(x, y) ||
                                std::any_of(layout.areas.begin(), layout.areas.end(),
                                            [&](const PlotRect& r) { return r.contains(x, y); });
            for (int colour = 0; colour < 14 && !inside; ++colour) {
                ASSERT_FALSE(png.at(x, y) == algorithmColour(colour))
                    << "colour " << colour << " at " << x << "," << y;
            }
        }
    }
}

TEST(PictureFilesTest, WithOneCountThereAreNoGuides) {
    PlotPicture picture = separatedLines("einzeln");
    for (PlotSeries& series : picture.series) {
        for (auto& points : series.panels) {
            // One point per panel means one count in the whole picture, the case in which no guide
            // may be drawn.
            points.resize(1);
        }
    }
    EXPECT_FALSE(picture.severalCounts());
    TemporaryDirectory dir;
    ASSERT_EQ(writePictures({picture}, dir.path().string()), "");
    const PngPicture png(dir.path() / "einzeln.png");
    for (const PlotPanel panel : plotPanels) {
        EXPECT_EQ(png.count(guideColour, plotLayout().areas[static_cast<int>(panel)]), 0);
    }
    // The test must not pass just because the picture is empty, so the marks of the first series
    // are looked for as well.
    EXPECT_GT(png.count(algorithmColour(0), plotLayout().areas[0]), 20) << "the marks";
}

TEST(PictureFilesTest, AFolderOrFileThatCannotBeMadeIsAGermanError) {
    TemporaryDirectory dir;
    // A regular file takes the place of a folder on the way to "datei/x", so the directory cannot
    // be made, whatever rights the user running the test has. The stream is a temporary and closes
    // the file at the end of the statement.
    std::ofstream(dir.path() / "datei") << "x";
    const std::string folder =
        writePictures({separatedLines("b")}, (dir.path() / "datei" / "x").string());
    EXPECT_NE(folder.find("kann das Verzeichnis „"), std::string::npos) << folder;
    EXPECT_NE(folder.find("nicht anlegen"), std::string::npos) << folder;
    // The target folder itself exists this time, so making it succeeds and the message must come
    // from the later step, the writing of b.png, and name that path.
    std::filesystem::create_directory(dir.path() / "b.png"); // a folder where the file should go
    const std::string file = writePictures({separatedLines("b")}, dir.path().string());
    EXPECT_NE(file.find("kann „" + (dir.path() / "b.png").string() + "“ nicht schreiben"),
              std::string::npos)
        << file;
}

} // namespace
