/*
 * Checks how picturesOf turns the measurements of a report into the contents of the pictures,
 * before anything is drawn. It makes one picture per degree, in it one series per algorithm, and
 * in each series the points for comparisons, operations and time. Names, colours and file stems
 * come from the catalogue, and the group of a series says in which column it stands.
 */
#include "report/report_pictures.h"
#include "sample_measurement.h"

#include <gtest/gtest.h>

namespace {

// Bubble sort's 5000 elements come before its 50, so the test can tell whether the points are
// sorted by count. Degree 6 has one measurement, the case of a picture with a single count.
Report twoDegrees() {
    Report report{42, 20, {}, {}};
    // The arguments are algorithm, degree and count, then comparisons, operations, runs, median
    // and minimum in nanoseconds.
    report.measurements = {
        sampleMeasurement({0, 0, 5000}, 12497500, 12453972, 3, 14'500'000, 14'400'000),
        sampleMeasurement({0, 0, 50}, 1225, 1046, 16613, 1170, 1140),
        sampleMeasurement({13, 0, 50}, 0, 900, 9000, 2'600, 2'500),
        sampleMeasurement({13, 0, 5000}, 0, 90000, 60, 250'000, 240'000),
        sampleMeasurement({0, 6, 50}, 1225, 20, 2000, 1000, 990),
    };
    return report;
}

TEST(ReportPicturesTest, OnePicturePerDegreeWithTheCatalogueNamesAndTheValues) {
    const std::vector<PlotPicture> pictures = picturesOf(twoDegrees());
    ASSERT_EQ(pictures.size(), 2U);
    const PlotPicture& unsorted = pictures[0];
    EXPECT_EQ(unsorted.fileStem, "unsortiert");
    EXPECT_EQ(unsorted.title, "Wachstum der Sortierverfahren: Sortiergrad „unsortiert“");
    EXPECT_EQ(unsorted.note, "Seed 42 · Laufzeit: Median aus mindestens 3 Läufen und 20 ms je "
                             "Messung, ein neuer Datensatz je Lauf, davor verdrängt");
    ASSERT_EQ(unsorted.series.size(), 2U);
    EXPECT_EQ(unsorted.series[0].name, "Bubble Sort");
    EXPECT_EQ(unsorted.series[0].colour, (PlotColour{31, 78, 156})) << "the catalogue's colour";
    EXPECT_EQ(unsorted.series[1].name, "Straight Radix Sort");
    EXPECT_EQ(unsorted.series[1].colour, (PlotColour{140, 140, 0}));
    const auto& comparisons = unsorted.series[0].points(PlotPanel::comparisons);
    ASSERT_EQ(comparisons.size(), 2U);
    EXPECT_EQ(comparisons[0].count, 50) << "ascending counts";
    // Comparing each pair once takes n(n-1)/2 steps: 50 * 49 / 2 = 1225, and 5000 * 4999 / 2 =
    // 12497500 for the next point.
    EXPECT_EQ(comparisons[0].value, 1225);
    EXPECT_EQ(comparisons[1].value, 12497500);
    EXPECT_EQ(unsorted.series[0].points(PlotPanel::operations)[1].value, 12453972);
    EXPECT_EQ(unsorted.series[0].points(PlotPanel::time)[0].value, 1170) << "the median";
    // Radix sort compares no elements; its points exist but are all zero.
    EXPECT_TRUE(unsorted.series[1].allZero(PlotPanel::comparisons));
    EXPECT_TRUE(unsorted.severalCounts());
    EXPECT_EQ(pictures[1].fileStem, "2-elem-einsortieren");
    EXPECT_FALSE(pictures[1].severalCounts());
}

// At most four algorithms a column, and those that share an information page
// in the same one: with all fourteen the exchange sorts, quick, insertion and
// selection sort, the heap sorts with merge and shell sort, the radix sorts.
TEST(ReportPicturesTest, TheAlgorithmsStandInColumnsOfFamilies) {
    // bits are algorithm numbers from zero, columns the expected group of each. A family that no
    // longer fits starts the next column: after 2, 3 and 6 there is one place left, but 8 and 9
    // belong together and both move on. Two families of two, as in 0, 1, 4, 5, do share a column.
    const struct {
        std::vector<int> bits;
        std::vector<int> columns;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}},
        {{0}, {0}},
        {{2, 3, 6, 8, 9}, {0, 0, 0, 1, 1}}, // the heap sorts are not parted
        {{0, 1, 4, 5, 8, 9}, {0, 0, 0, 0, 1, 1}},
        {{2, 3, 6, 7, 10, 11, 12, 13}, {0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        Report report{1, 0, {}, {}};
        for (const int bit : c.bits) {
            // The values do not matter here; the grouping depends on which algorithms are present.
            report.measurements.push_back(sampleMeasurement({bit, 0, 50}, 1, 1, 3, 10, 10));
        }
        const PlotPicture picture = picturesOf(report).front();
        std::vector<int> columns;
        for (const PlotSeries& series : picture.series) {
            columns.push_back(series.group);
        }
        EXPECT_EQ(columns, c.columns) << testing::PrintToString(c.bits);
    }
}

TEST(ReportPicturesTest, FileNamesAfterTheDegrees) {
    const char* const stems[] = {
        "unsortiert",  "umgekehrt-sortiert", "sortiert",           "umgekehrt-vorsortiert",
        "vorsortiert", "konstant",           "2-elem-einsortieren"};
    // Stems are in lower case, and each run of other characters becomes one hyphen: "2 Elem.
    // einsortieren" loses both the dot and the space after it to a single one.
    for (std::int16_t d = 0; d < 7; ++d) {
        EXPECT_EQ(plotFileStem(d), stems[d]);
    }
}

} // namespace
