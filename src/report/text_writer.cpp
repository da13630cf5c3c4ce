#include "report/report_tables.h"
#include "report/report_writers.h"
#include "report/table_text.h"

void writeTextReport(const Report& report, std::ostream& out) {
    for (const std::string& line : reportIntroduction(report)) {
        out << line << '\n';
    }
    for (const std::int16_t degree : reportDegrees(report)) {
        out << '\n'
            << degreeHeading(degree) << '\n'
            << timingMethodText(timingMethodOf(degree)) << "\n\n";
        writeAlignedTable(measurementTable(report, degree), out);
        out << '\n';
        writeAlignedTable(growthTable(report, degree), out);
    }
}
