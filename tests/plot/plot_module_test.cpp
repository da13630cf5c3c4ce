#include "plot/plot_module.h"
#include "png_picture.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotModuleTest, TheBuiltModuleLoadsAndWritesThePictures) {
    std::string error;
    const PictureWriter write =
        loadPlotModule({"/nicht/da/tavi-plots.so", TAVI_PLOT_MODULE}, error);
    ASSERT_TRUE(write) << error;
    TemporaryDirectory dir;
    EXPECT_EQ(write({separatedLines("modul")}, dir.path().string()), "");
    const PngPicture png(dir.path() / "modul.png");
    ASSERT_TRUE(png.valid());
    EXPECT_EQ(png.width(), 1400);
    EXPECT_GT(png.count(algorithmColour(3), plotLayout().legend), 20);
}

TEST(PlotModuleTest, AMissingOrWrongModuleIsAGermanError) {
    TemporaryDirectory dir;
    std::string error;
    EXPECT_FALSE(loadPlotModule({dir.path() / "a.so", dir.path() / "b.so"}, error));
    EXPECT_EQ(error,
              "das Bildmodul tavi-plots.so fehlt (gesucht: " + (dir.path() / "a.so").string() +
                  ", " + (dir.path() / "b.so").string() + ")");
    std::ofstream(dir.path() / "kaputt.so") << "kein ELF";
    EXPECT_FALSE(loadPlotModule({dir.path() / "kaputt.so"}, error));
    EXPECT_EQ(error.rfind("kann das Bildmodul „" + (dir.path() / "kaputt.so").string() +
                              "“ nicht laden: ",
                          0),
              0U)
        << error;
}

TEST(PlotModuleTest, TheModuleIsLookedForBesideTheProgram) {
    const std::vector<std::filesystem::path> places = plotModulePlaces();
    ASSERT_EQ(places.size(), 2U);
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(places[0], program.parent_path() / "tavi-plots.so");
    EXPECT_EQ(places[1], program.parent_path().parent_path() / "lib/tavi/tavi-plots.so");
}

} // namespace
