#include "plot/plot_picture.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotPictureTest, ZeroSeriesAndCounts) {
    PlotSeries series{0, "A", {}};
    series.panels[0] = {{50, 0}, {100, 0}};
    series.panels[1] = {{50, 0}, {100, 3}};
    EXPECT_TRUE(series.allZero(PlotPanel::comparisons));
    EXPECT_FALSE(series.allZero(PlotPanel::operations));
    EXPECT_TRUE(series.allZero(PlotPanel::time)) << "no points at all";
    PlotPicture picture{"a", "A", "", {series}};
    EXPECT_TRUE(picture.severalCounts());
    picture.series[0].panels[0].resize(1);
    EXPECT_FALSE(picture.severalCounts());
    EXPECT_FALSE(PlotPicture{}.severalCounts());
}

TEST(PlotPictureTest, PanelLabelsInGerman) {
    EXPECT_EQ(panelTitle(PlotPanel::comparisons), "Vergleiche");
    EXPECT_EQ(panelTitle(PlotPanel::operations), "Operationen");
    EXPECT_EQ(panelTitle(PlotPanel::time), "Laufzeit");
    EXPECT_EQ(panelAxisLabel(PlotPanel::time), "Median eines Laufs");
    EXPECT_EQ(panelAxisLabel(PlotPanel::operations), "Anzahl");
}

} // namespace
