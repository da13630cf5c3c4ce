#pragma once

#include "report/report_format.h"
#include "report/selection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a measurement series measures, how long it times each sort and where
// it writes. Every list is in catalogue order, without repeats.
struct ReportOptions {
    std::vector<int> algorithms = allAlgorithms(); // bits of the catalogue
    std::vector<std::int16_t> degrees = allDegrees();
    std::vector<std::int16_t> counts = allCounts();
    std::optional<std::uint32_t> seed; // none: a seed from the time of day
    int minMs = 20;                    // timed sum of the runs of one measurement, at least
    ReportFormat format = ReportFormat::text;
    std::string outputPath;     // empty or "-": standard output
    std::string plotsDirectory; // empty: no plots
};
