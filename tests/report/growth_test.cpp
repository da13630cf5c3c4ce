/*
 * Checks the growth figures, the slope of a straight line through the logarithms of counts or
 * times over the logarithm of the element count. Known curves test the slope itself, a series with
 * real sorts and a fake clock tests the way from measuring to the figure, and measurements made by
 * hand test the grouping by algorithm and degree. Where a slope cannot be formed, the result is
 * empty and must be checked before it is read.
 */
#include "fake_run_timer.h"
#include "model/algorithm_catalogue.h"
#include "report/growth.h"
#include "report/measurement_series.h"
#include "sample_measurement.h"
#include "support/program_records.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
std::vector<std::pair<double, double>> pointsOf(double (*f)(double)) {
    std::vector<std::pair<double, double>> points;
    for (const double n : {50.0, 100.0, 300.0, 600.0, 1250.0, 2500.0, 5000.0}) {
        points.emplace_back(n, f(n));
    }
    return points;
}

TEST(GrowthTest, SlopeOfLogOverLogN) {
    // A constant factor only shifts the line and leaves its slope: log(0.5 n²) = log 0.5 + 2 log
    // n.
    EXPECT_NEAR(*logLogSlope(pointsOf([](double n) { return 0.5 * n * n; })), 2.0, 1e-9);
    EXPECT_NEAR(*logLogSlope(pointsOf([](double n) { return 3 * n; })), 1.0, 1e-9);
    EXPECT_NEAR(*logLogSlope(pointsOf([](double) { return 7.0; })), 0.0, 1e-9);
    const double nLogN = *logLogSlope(pointsOf([](double n) { return n * std::log(n); }));
    // N log N has no fixed slope. From 50 to 5000 the logarithm grows from 3.9 to 8.5, which adds
    // about 0.17 to the slope of 1.
    EXPECT_GT(nLogN, 1.1);
    EXPECT_LT(nLogN, 1.25);
}

TEST(GrowthTest, NoSlopeWithoutTwoCountsOrWithAZero) {
    EXPECT_FALSE(logLogSlope({}));
    EXPECT_FALSE(logLogSlope({{50, 10}}));
    // Two values at the same count have no distance along the N axis, so no slope follows from
    // them.
    EXPECT_FALSE(logLogSlope({{50, 10}, {50, 20}}));
    EXPECT_FALSE(logLogSlope({{50, 10}, {100, 0}}));
    EXPECT_TRUE(logLogSlope({{50, 10}, {100, 20}}));
}

// The whole way from the program's own counts: the quadratic sorts grow with
// about N², the heap sorts a little above N, on random data.
TEST(GrowthTest, TheCountsShowTheComplexityClass) {
    ScopedProgramRecords records;
    ReportOptions options;
    options.algorithms = {0, 7, 8, 9, 10};
    options.degrees = {0};
    // Without a measuring time to fill, each cell stops at the least number of runs.
    options.minMs = 0;
    FakeRunTimer timer;
    const Report report = measureSeries(options, 1234, timer);
    ASSERT_EQ(report.growth.size(), 5U);
    const struct {
        int bit;
        double lo;
        double hi;
    } expected[] = {
        {0, 1.95, 2.05}, {7, 1.95, 2.05}, {8, 1.05, 1.25}, {9, 1.05, 1.25}, {10, 1.05, 1.25}};
    for (const auto& e : expected) {
        const Growth* g = findGrowth(report, e.bit, 0);
        // A missing figure must end the test here, since the pointer and then the optional are
        // dereferenced below.
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->countSlope);
        EXPECT_GT(*g->countSlope, e.lo) << algorithmCatalogue[e.bit].label;
        EXPECT_LT(*g->countSlope, e.hi) << algorithmCatalogue[e.bit].label;
        ASSERT_TRUE(g->timeSlope) << "every run of the fake timer lasts the same";
        EXPECT_NEAR(*g->timeSlope, 0.0, 1e-9);
    }
}

TEST(GrowthTest, OneFigurePerAlgorithmAndDegree) {
    const std::vector<Measurement> measurements{
        sampleMeasurement({0, 0, 50}, 10, 0, 3, 100, 90),
        sampleMeasurement({0, 0, 100}, 40, 0, 3, 400, 380),
        sampleMeasurement({0, 2, 50}, 10, 10, 3, 100, 90),
        sampleMeasurement({0, 2, 100}, 20, 20, 3, 0, 0),
        sampleMeasurement({13, 0, 50}, 0, 0, 3, 10, 10),
        sampleMeasurement({13, 0, 100}, 0, 0, 3, 20, 20),
    };
    const std::vector<Growth> growth = growthOf(measurements);
    ASSERT_EQ(growth.size(), 3U);
    EXPECT_EQ(growth[0].bit, 0);
    EXPECT_EQ(growth[0].degree, 0);
    // The comparisons go from 10 to 40 while N doubles: log 4 / log 2 = 2.
    EXPECT_NEAR(*growth[0].countSlope, 2.0, 1e-9);
    EXPECT_NEAR(*growth[0].timeSlope, 2.0, 1e-9);
    EXPECT_EQ(growth[1].degree, 2);
    EXPECT_NEAR(*growth[1].countSlope, 1.0, 1e-9);
    EXPECT_FALSE(growth[1].timeSlope) << "a time of 0 has no logarithm";
    EXPECT_EQ(growth[2].bit, 13);
    // The counts are 0 at both sizes and give no slope, but the times still do: 10 to 20 over a
    // doubled N is 1.
    EXPECT_FALSE(growth[2].countSlope);
    EXPECT_NEAR(*growth[2].timeSlope, 1.0, 1e-9);
}

} // namespace
