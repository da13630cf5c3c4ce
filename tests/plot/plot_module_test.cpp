/*
 * Loads the plot module from a list of candidate paths and calls the encoder it yields, or checks
 * the reason given when nothing can be loaded. The encoder is used as encodePictures is, with an
 * empty string for success.
 */
#include "plot/plot_module.h"
#include "png_picture.h"
#include "support/temporary_directory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(PlotModuleTest, TheBuiltModuleLoadsAndEncodesThePictures) {
    PlotModuleFailure failure;
    // The first path does not exist; the search must go on to the second and still report no
    // failure.
    const PictureEncoder encode =
        loadPlotModule({"/nicht/da/tavi-plots.so", TAVI_PLOT_MODULE}, failure);
    ASSERT_TRUE(encode) << static_cast<int>(failure.kind);
    EXPECT_EQ(failure.kind, PlotModuleFailure::Kind::none);
    std::vector<EncodedFile> files;
    EXPECT_EQ(encode({separatedLines("modul")}, files), "");
    const PngPicture png(encodedFile(files, "modul.png"));
    ASSERT_TRUE(png.valid());
    EXPECT_EQ(png.width(), 1400);
    EXPECT_GT(png.count(seriesColour(3), plotLayout(4).legends[0]), 20);
}

TEST(PlotModuleTest, AMissingOrBrokenModuleSaysWhy) {
    TemporaryDirectory dir;
    PlotModuleFailure failure;
    EXPECT_FALSE(loadPlotModule({dir.path() / "a.so", dir.path() / "b.so"}, failure));
    EXPECT_EQ(failure.kind, PlotModuleFailure::Kind::missing);
    EXPECT_EQ(failure.searched,
              (std::vector<std::filesystem::path>{dir.path() / "a.so", dir.path() / "b.so"}));
    std::ofstream(dir.path() / "kaputt.so") << "kein ELF";
    // A file that exists but is no library counts for more than the missing one before it. The
    // failure object is the one already filled above, so its kind must be overwritten.
    EXPECT_FALSE(loadPlotModule({dir.path() / "a.so", dir.path() / "kaputt.so"}, failure));
    EXPECT_EQ(failure.kind, PlotModuleFailure::Kind::notLoadable);
    EXPECT_EQ(failure.place, dir.path() / "kaputt.so");
}

TEST(PlotModuleTest, TheModuleIsLookedForBesideTheProgram) {
    const std::vector<std::filesystem::path> places = plotModulePlaces();
    ASSERT_EQ(places.size(), 2U);
    // On Linux this link names the running program. For /usr/bin/x the places are
    // /usr/bin/tavi-plots.so and /usr/lib/tavi/tavi-plots.so.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(places[0], program.parent_path() / "tavi-plots.so");
    EXPECT_EQ(places[1], program.parent_path().parent_path() / "lib/tavi/tavi-plots.so");
}

} // namespace
