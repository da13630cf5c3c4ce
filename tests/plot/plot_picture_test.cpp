/*
 * Checks the questions a picture answers about its series, such as which groups there are and
 * whether there is more than one count, and the German labels of the panels.
 */
#include "plot/plot_picture.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotPictureTest, ZeroSeriesCountsAndGroups) {
    PlotSeries series{{1, 2, 3}, "A", 0, {}};
    series.panels[0] = {{50, 0}, {100, 0}};
    series.panels[1] = {{50, 0}, {100, 3}};
    EXPECT_TRUE(series.allZero(PlotPanel::comparisons));
    EXPECT_FALSE(series.allZero(PlotPanel::operations));
    EXPECT_TRUE(series.allZero(PlotPanel::time)) << "no points at all";
    PlotSeries other = series;
    other.group = 2;
    PlotPicture picture{"a", "A", "", {series, other, series}};
    EXPECT_TRUE(picture.severalCounts());
    // The highest group number decides, not how many are in use: groups 0, 2 and 0 give 3, with
    // group 1 empty.
    EXPECT_EQ(picture.groups(), 3);
    EXPECT_EQ(picture.seriesOf(0).size(), 2U);
    EXPECT_TRUE(picture.seriesOf(1).empty());
    // seriesOf hands out pointers into the picture and no copies.
    EXPECT_EQ(picture.seriesOf(2).front(), &picture.series[1]);
    // One shortened panel in the first series is enough, though the others keep two counts.
    picture.series[0].panels[0].resize(1);
    EXPECT_FALSE(picture.severalCounts());
    EXPECT_FALSE(PlotPicture{}.severalCounts());
    EXPECT_EQ(PlotPicture{}.groups(), 0);
}

TEST(PlotPictureTest, PanelLabelsInGerman) {
    EXPECT_EQ(panelTitle(PlotPanel::comparisons), "Vergleiche");
    EXPECT_EQ(panelTitle(PlotPanel::operations), "Operationen");
    EXPECT_EQ(panelTitle(PlotPanel::time), "Laufzeit");
    EXPECT_EQ(panelAxisLabel(PlotPanel::time), "Median eines Laufs");
    EXPECT_EQ(panelAxisLabel(PlotPanel::operations), "Anzahl");
}

} // namespace
