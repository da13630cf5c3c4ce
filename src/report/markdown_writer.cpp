#include "report/report_tables.h"
#include "report/report_writers.h"
#include "report/table_text.h"

#include <string>

void writeMarkdownReport(const Report& report, std::ostream& out) {
    out << "# Messreihe\n\n";
    for (const std::string& line : reportIntroduction(report)) {
        out << "- " << line << '\n';
    }
    for (const std::int16_t degree : reportDegrees(report)) {
        out << "\n## " << degreeHeading(degree) << "\n\n"
            << timingMethodText(timingMethodOf(degree)) << "\n\n";
        writeMarkdownTable(measurementTable(report, degree), out);
        out << '\n';
        writeMarkdownTable(growthTable(report, degree), out);
    }
}
