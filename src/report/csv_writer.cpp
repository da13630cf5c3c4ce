#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/number_text.h"
#include "report/report_writers.h"
#include "report/table_text.h"

#include <string>

namespace {

std::string slope(const std::optional<double>& value) {
    if (!value) {
        return {};
    }
    return fixedText(*value, 4);
}

} // namespace

void writeCsvReport(const Report& report, std::ostream& out) {
    out << "algorithmus_nr,algorithmus,sortiergrad_nr,sortiergrad,elemente,vergleiche,"
           "operationen,laeufe,median_ns,minimum_ns,wachstum_zaehlung,wachstum_laufzeit,seed,"
           "vergleiche_min,vergleiche_max,operationen_min,operationen_max,datensaetze,methode\n";
    for (const Measurement& m : report.measurements) {
        const Growth* growth = findGrowth(report, m.cell.bit, m.cell.degree);
        out << m.cell.bit + 1 << ',' << csvField(algorithmCatalogue[m.cell.bit].label) << ','
            << m.cell.degree + 1 << ',' << csvField(degreeNames[m.cell.degree]) << ','
            << m.cell.count << ',' << m.comparisons << ',' << m.operations << ',' << m.runs << ','
            << m.medianNanos << ',' << m.minimumNanos << ','
            << slope(growth ? growth->countSlope : std::nullopt) << ','
            << slope(growth ? growth->timeSlope : std::nullopt) << ',' << report.seed << ','
            << m.comparisonRange.least << ',' << m.comparisonRange.most << ','
            << m.operationRange.least << ',' << m.operationRange.most << ',' << m.dataSets << ','
            << timingMethodKey(m.method) << '\n';
    }
}
