/*
 * Writes a report as a markdown document: the introduction as a list, then for each degree a
 * section with the timing method, the measurement table and the growth table.
 */
#include "report/report_tables.h"
#include "report/report_writers.h"

#include <string>

namespace {

void writeRow(const std::vector<std::string>& cells, std::ostream& out) {
    out << '|';
    for (const std::string& cell : cells) {
        out << ' ' << cell << " |";
    }
    out << '\n';
}

void writeTable(const ReportTable& table, std::ostream& out) {
    writeRow(table.headings, out);
    out << '|';
    // This line makes the rows a table and needs one entry per heading; right-aligned {true,
    // false} gives "|---:|---|".
    for (const bool right : table.rightAligned) {
        out << (right ? "---:|" : "---|");
    }
    out << '\n';
    for (const auto& row : table.rows) {
        writeRow(row, out);
    }
}

} // namespace

void writeMarkdownReport(const Report& report, std::ostream& out) {
    out << "# Messreihe\n\n";
    for (const std::string& line : reportIntroduction(report)) {
        out << "- " << line << '\n';
    }
    for (const std::int16_t degree : reportDegrees(report)) {
        out << "\n## " << degreeHeading(degree) << "\n\n"
            << timingMethodText(timingMethodOf(degree)) << "\n\n";
        writeTable(measurementTable(report, degree), out);
        // Without the blank line the growth table would continue the table above it.
        out << '\n';
        writeTable(growthTable(report, degree), out);
    }
}
