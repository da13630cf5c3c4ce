/*
 * Prepares the texts and tables of a report as strings, leaving the layout to the caller.
 * reportIntroduction describes the whole series, while measurementTable and growthTable hold the
 * rows of one degree, so a caller can walk reportDegrees and ask for both per degree. Rows and
 * degrees follow the order of the report's own lists; nothing is sorted here.
 */
#include "report/report_tables.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/number_text.h"

#include <algorithm>

namespace {

// Counts the different values of one cell field by linear search. T is deduced from the function
// passed in, which is why bitOf, degreeOf and countOf are plain functions: a lambda would not
// match the pointer parameter.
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

// 1 takes the singular, 0 and the rest the plural: "1 Algorithmus", "3 Algorithmen".
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

// Lists each degree once, in order of first appearance; picturesOf makes its pictures in this
// order. A report without measurements gives an empty list.
std::vector<std::int16_t> reportDegrees(const Report& report) {
    std::vector<std::int16_t> degrees;
    for (const Measurement& m : report.measurements) {
        if (std::find(degrees.begin(), degrees.end(), m.cell.degree) == degrees.end()) {
            degrees.push_back(m.cell.degree);
        }
    }
    return degrees;
}

// The degree is an index from 0 but shown from 1, so degree 0 is headed "Sortiergrad 1". It must
// be a valid index into degreeNames.
std::string degreeHeading(std::int16_t degree) {
    return "Sortiergrad " + std::to_string(degree + 1) + ": " + degreeNames[degree];
}

std::vector<std::string> reportIntroduction(const Report& report) {
    // The three numbers are counted separately, so their product equals the number of measurements
    // if each combination was measured once.
    const std::string size =
        counted(distinct(report, bitOf), "Algorithmus", "Algorithmen") + " × " +
        counted(distinct(report, degreeOf), "Sortiergrad", "Sortiergrade") + " × " +
        counted(distinct(report, countOf), "Elementanzahl", "Elementanzahlen");
    const std::string seed = std::to_string(report.seed);
    // One string per topic. The slopes named in the last one follow from the logarithms: doubling
    // N makes N² four times as large, and log 4 / log 2 = 2, while N log N grows about 2.2 times
    // from 1000 to 2000, a slope of about 1.14.
    return {
        "Messreihe: " + size + ", Seed " + seed + " (wiederholbar mit --seed " + seed + ")",
        "Zeit: der Sortieraufruf allein (ohne die Zeit, in der das System andere Programme "
        "rechnen ließ), Median und Minimum eines Laufs; jede Messung wiederholt ihn, bis "
        "mindestens " +
            std::to_string(minimumRuns) + " Läufe und " + std::to_string(report.minMs) +
            " ms Messzeit (die Läufe mit ihrer Vorbereitung) erreicht sind, in Runden durch die "
            "ganze Reihe",
        "Jeder Lauf ist ein erstes Sortieren: er sortiert einen neuen Datensatz, wo der "
        "Sortiergrad welche hat, und vor ihm sortiert das Programm ungemessen " +
            std::to_string(displacementSorts) + "-mal " + std::to_string(displacementSize) +
            " Zufallszahlen (verdrängt), damit der Prozessor vergisst, was er an den Läufen "
            "davor gelernt hat",
        "Zählung: Vergleiche und Operationen des ersten Datensatzes, wie sie die Auswertung für "
        "diesen Seed zeigt; Spanne: der kleinste und der größte Wert über alle Datensätze",
        "Wachstum: Steigung von log(Vergleiche + Operationen) und log(Laufzeit) über log(N); "
        "etwa 2 bei N², wenig über 1 bei N log N",
    };
}

// methodNote in report_pictures.cpp says the same in short form, so a change in the method's
// wording concerns both.
std::string timingMethodText(TimingMethod method) {
    return method == TimingMethod::sameData
               ? "Messung: jeder Lauf sortiert dieselben Daten (der Sortiergrad hat keine "
                 "anderen), davor verdrängt"
               : "Messung: jeder Lauf sortiert einen neuen Datensatz, davor verdrängt";
}

// A dash stands for a range without spread; otherwise least 10 and most 14 read "10–14".
std::string countRangeText(const CountRange& range) {
    if (!range.spread()) {
        return "–";
    }
    return std::to_string(range.least) + "–" + std::to_string(range.most);
}

// Headings, flags and the cells of a row go by position, so a new column needs an entry in all
// three. The flag is false for the name column and true for the columns of figures.
ReportTable measurementTable(const Report& report, std::int16_t degree) {
    ReportTable table{{"Algorithmus", "Elemente", "Vergleiche", "Spanne", "Operationen", "Spanne",
                       "Läufe", "Datensätze", "Median", "Minimum"},
                      {false, true, true, true, true, true, true, true, true, true},
                      {}};
    for (const Measurement& m : report.measurements) {
        if (m.cell.degree != degree) {
            continue;
        }
        // Two columns are headed "Spanne"; their place tells them apart, each following the count
        // it belongs to.
        table.rows.push_back({algorithmCatalogue[m.cell.bit].label, std::to_string(m.cell.count),
                              std::to_string(m.comparisons), countRangeText(m.comparisonRange),
                              std::to_string(m.operations), countRangeText(m.operationRange),
                              std::to_string(m.runs), std::to_string(m.dataSets),
                              durationText(m.medianNanos), durationText(m.minimumNanos)});
    }
    return table;
}

// Reads report.growth, not the measurements; a degree without an entry there gives a table with
// headings and no rows.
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
