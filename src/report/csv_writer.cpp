/*
 * Writes a report as CSV, a header line and then a row for each measurement. Growth belongs to an
 * algorithm and a degree together, so its two values repeat in every row of that pair.
 */
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/number_text.h"
#include "report/report_writers.h"

#include <string>

namespace {

// A field as CSV needs it: quoted when it holds a comma, quote or line break.
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return text;
    }
    // Quotes inside the text are doubled and the whole is wrapped in quotes: a"b becomes "a""b".
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + '"';
}

// A missing value becomes an empty field, so the row keeps its number of columns.
std::string slope(const std::optional<double>& value) {
    if (!value) {
        return {};
    }
    return fixedText(*value, 4);
}

} // namespace

void writeCsvReport(const Report& report, std::ostream& out) {
    // The names must stay in the order in which the loop writes the values, as nothing else ties
    // the two together.
    out << "algorithmus_nr,algorithmus,sortiergrad_nr,sortiergrad,elemente,vergleiche,"
           "operationen,laeufe,median_ns,minimum_ns,wachstum_zaehlung,wachstum_laufzeit,seed,"
           "vergleiche_min,vergleiche_max,operationen_min,operationen_max,datensaetze,methode\n";
    for (const Measurement& m : report.measurements) {
        // May be null; both growth fields are then left empty.
        const Growth* growth = findGrowth(report, m.cell.bit, m.cell.degree);
        // Numbers in the file start at 1, while the catalogue and the degree names are indexed
        // from 0.
        out << m.cell.bit + 1 << ',' << field(algorithmCatalogue[m.cell.bit].label) << ','
            << m.cell.degree + 1 << ',' << field(degreeNames[m.cell.degree]) << ',' << m.cell.count
            << ',' << m.comparisons << ',' << m.operations << ',' << m.runs << ',' << m.medianNanos
            << ',' << m.minimumNanos << ',' << slope(growth ? growth->countSlope : std::nullopt)
            << ',' << slope(growth ? growth->timeSlope : std::nullopt) << ',' << report.seed << ','
            << m.comparisonRange.least << ',' << m.comparisonRange.most << ','
            << m.operationRange.least << ',' << m.operationRange.most << ',' << m.dataSets << ','
            << timingMethodKey(m.method) << '\n';
    }
}
