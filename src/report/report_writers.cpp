/*
 * Passes a report on to the writer of the chosen format; a format without a case here writes
 * nothing.
 */
#include "report/report_writers.h"

void writeReport(const Report& report, ReportFormat format, std::ostream& out) {
    switch (format) {
    case ReportFormat::text:
        writeTextReport(report, out);
        break;
    case ReportFormat::markdown:
        writeMarkdownReport(report, out);
        break;
    case ReportFormat::csv:
        writeCsvReport(report, out);
        break;
    case ReportFormat::json:
        writeJsonReport(report, out);
        break;
    }
}
