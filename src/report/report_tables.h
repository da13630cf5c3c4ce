#pragma once

#include "report/measurement_series.h"

#include <cstdint>
#include <string>
#include <vector>

// The tables of a report as the text and markdown formats show them: per
// degree one table of the measurements and one of the growth figures.
struct ReportTable {
    std::vector<std::string> headings;
    std::vector<bool> rightAligned; // per column
    std::vector<std::vector<std::string>> rows;
};

// The degrees of the report, in the order measured.
std::vector<std::int16_t> reportDegrees(const Report& report);

// "Sortiergrad 1: unsortiert".
std::string degreeHeading(std::int16_t degree);

// The lines above the tables: what was measured, the seed and how it was timed.
std::vector<std::string> reportIntroduction(const Report& report);

// The line under a degree's heading: how its runs were measured.
std::string timingMethodText(TimingMethod method);

// "1180–1250", or "–" where every data set gave the same count.
std::string countRangeText(const CountRange& range);

ReportTable measurementTable(const Report& report, std::int16_t degree);
ReportTable growthTable(const Report& report, std::int16_t degree);
