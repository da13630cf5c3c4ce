/*
 * Writes the introduction, then for each degree its heading, the timing method and two tables,
 * with blank lines between them. Each table is read twice, first for the column widths and then
 * for the padded lines.
 */
#include "platform/text/utf8.h"
#include "report/report_tables.h"
#include "report/report_writers.h"

#include <algorithm>
#include <string>

namespace {

// With width 4, "12" becomes "  12" when right-aligned; a text that is too wide stays whole.
std::string padded(const std::string& text, int width, bool right) {
    const std::string fill(static_cast<std::size_t>(std::max(0, width - textWidth(text))), ' ');
    return right ? fill + text : text + fill;
}

void writeLine(const std::vector<std::string>& cells, const std::vector<int>& widths,
               const std::vector<bool>& right, std::ostream& out) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        line += (c == 0 ? "" : "  ") + padded(cells[c], widths[c], right[c]);
    }
    // The last left-aligned cell would otherwise leave its fill at the end of the line.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

void writeTable(const ReportTable& table, std::ostream& out) {
    std::vector<int> widths;
    for (const std::string& heading : table.headings) {
        // Starting from the headings keeps a column at least as wide as its heading, even without
        // rows.
        widths.push_back(textWidth(heading));
    }
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], textWidth(row[c]));
        }
    }
    writeLine(table.headings, widths, table.rightAligned, out);
    for (const auto& row : table.rows) {
        writeLine(row, widths, table.rightAligned, out);
    }
}

} // namespace

void writeTextReport(const Report& report, std::ostream& out) {
    for (const std::string& line : reportIntroduction(report)) {
        out << line << '\n';
    }
    for (const std::int16_t degree : reportDegrees(report)) {
        // The leading line break separates this degree from the introduction or the previous
        // tables.
        out << '\n'
            << degreeHeading(degree) << '\n'
            << timingMethodText(timingMethodOf(degree)) << "\n\n";
        writeTable(measurementTable(report, degree), out);
        out << '\n';
        writeTable(growthTable(report, degree), out);
    }
}
