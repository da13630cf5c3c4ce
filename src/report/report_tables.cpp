#include "report/report_tables.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/number_text.h"

#include <algorithm>

namespace {

template <typename T> std::size_t distinct(const Report& report, T (*field)(const SeriesCell&)) {
    std::vector<T> seen;
    for (const Measurement& m : report.measurements) {
        if (std::find(seen.begin(), seen.end(), field(m.cell)) == seen.end()) {
            seen.push_back(field(m.cell));
        }
    }
    return seen.size();
}

int bitOf(const SeriesCell& cell) {
    return cell.bit;
}
std::int16_t degreeOf(const SeriesCell& cell) {
    return cell.degree;
}
std::int16_t countOf(const SeriesCell& cell) {
    return cell.count;
}

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::vector<std::int16_t> reportDegrees(const Report& report) {
    std::vector<std::int16_t> degrees;
    for (const Measurement& m : report.measurements) {
        if (std::find(degrees.begin(), degrees.end(), m.cell.degree) == degrees.end()) {
            degrees.push_back(m.cell.degree);
        }
    }
    return degrees;
}

std::string degreeHeading(std::int16_t degree) {
    return "Sortiergrad " + std::to_string(degree + 1) + ": " + degreeNames[degree];
}

std::vector<std::string> reportIntroduction(const Report& report) {
    const std::string size =
        counted(distinct(report, bitOf), "Algorithmus", "Algorithmen") + " × " +
        counted(distinct(report, degreeOf), "Sortiergrad", "Sortiergrade") + " × " +
        counted(distinct(report, countOf), "Elementanzahl", "Elementanzahlen");
    const std::string seed = std::to_string(report.seed);
    return {
        "Messreihe: " + size + ", Seed " + seed + " (wiederholbar mit --seed " + seed + ")",
        "Zeit: der Sortieraufruf allein, auf frischen Kopien der Daten wiederholt, bis "
        "mindestens " +
            std::to_string(report.minMs) + " ms und 3 Läufe erreicht sind, verteilt auf " +
            std::to_string(timingPasses) +
            " Durchgänge durch die Reihe; Median und Minimum eines Laufs",
        "Wachstum: Steigung von log(Vergleiche + Operationen) und log(Laufzeit) über log(N); "
        "etwa 2 bei N², wenig über 1 bei N log N",
    };
}

ReportTable measurementTable(const Report& report, std::int16_t degree) {
    ReportTable table{
        {"Algorithmus", "Elemente", "Vergleiche", "Operationen", "Läufe", "Median", "Minimum"},
        {false, true, true, true, true, true, true},
        {}};
    for (const Measurement& m : report.measurements) {
        if (m.cell.degree != degree) {
            continue;
        }
        table.rows.push_back({algorithmCatalogue[m.cell.bit].label, std::to_string(m.cell.count),
                              std::to_string(m.comparisons), std::to_string(m.operations),
                              std::to_string(m.runs), durationText(m.medianNanos),
                              durationText(m.minimumNanos)});
    }
    return table;
}

ReportTable growthTable(const Report& report, std::int16_t degree) {
    ReportTable table{{"Algorithmus", "Wachstum Vergleiche + Operationen", "Wachstum Laufzeit"},
                      {false, true, true},
                      {}};
    for (const Growth& g : report.growth) {
        if (g.degree == degree) {
            table.rows.push_back(
                {algorithmCatalogue[g.bit].label, slopeText(g.countSlope), slopeText(g.timeSlope)});
        }
    }
    return table;
}
