#pragma once

#include "report/measurement_series.h"
#include "report/report_format.h"

#include <ostream>

// The table of a measurement series in the four formats.

// Aligned columns for reading in a terminal.
void writeTextReport(const Report& report, std::ostream& out);
// GitHub-style pipe tables under headings.
void writeMarkdownReport(const Report& report, std::ostream& out);
// One header line, then one line per measurement; each line also holds the
// growth figures of its algorithm and degree and the seed.
void writeCsvReport(const Report& report, std::ostream& out);
// One object with the schema version, the seed, every measurement and every
// growth figure.
void writeJsonReport(const Report& report, std::ostream& out);

void writeReport(const Report& report, ReportFormat format, std::ostream& out);

// The schema version of the JSON output; it changes when a field changes.
inline constexpr int reportSchemaVersion = 2;
