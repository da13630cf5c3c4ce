/*
 * Writes a whole report as one JSON object: the schema version, the seed and minimum time, then
 * one array of measurements and one of growth figures. writeJsonReport passes each list with its
 * entry writer to writeArray, which handles brackets and commas. Both entry writers begin with
 * naming, so a reader can match a growth entry to its measurements by algorithm and degree number.
 */
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/number_text.h"
#include "report/report_writers.h"

#include <cstdio>
#include <string>

namespace {

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// A missing slope is null rather than 0, which would read as no growth. fixedText ensures the
// decimal point that JSON needs in any locale.
std::string jsonNumber(const std::optional<double>& value) {
    if (!value) {
        return "null";
    }
    return fixedText(*value, 4);
}

// The fields that name the algorithm and the degree, as every entry begins.
std::string naming(int bit, std::int16_t degree) {
    // Bit and degree count from 0 inside the program and from 1 in the output.
    return "\"algorithmus_nr\": " + std::to_string(bit + 1) +
           ", \"algorithmus\": " + jsonString(algorithmCatalogue[bit].label) +
           ", \"sortiergrad_nr\": " + std::to_string(degree + 1) +
           ", \"sortiergrad\": " + jsonString(degreeNames[degree]);
}

void writeMeasurement(const Measurement& m, std::ostream& out) {
    out << "    {" << naming(m.cell.bit, m.cell.degree) << ", \"elemente\": " << m.cell.count
        << ", \"vergleiche\": " << m.comparisons << ", \"operationen\": " << m.operations
        << ", \"laeufe\": " << m.runs << ", \"median_ns\": " << m.medianNanos
        << ", \"minimum_ns\": " << m.minimumNanos
        << ", \"vergleiche_min\": " << m.comparisonRange.least
        << ", \"vergleiche_max\": " << m.comparisonRange.most
        << ", \"operationen_min\": " << m.operationRange.least
        << ", \"operationen_max\": " << m.operationRange.most << ", \"datensaetze\": " << m.dataSets
        << ", \"methode\": \"" << timingMethodKey(m.method) << "\"}";
}

void writeGrowth(const Growth& g, std::ostream& out) {
    out << "    {" << naming(g.bit, g.degree)
        << ", \"wachstum_zaehlung\": " << jsonNumber(g.countSlope)
        << ", \"wachstum_laufzeit\": " << jsonNumber(g.timeSlope) << "}";
}

// T is deduced from both arguments, so the writer must take exactly the element type of the list.
// An empty list still gives a valid array.
template <typename T>
void writeArray(const std::vector<T>& items, void (*write)(const T&, std::ostream&),
                std::ostream& out) {
    out << "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        write(items[i], out);
        out << (i + 1 < items.size() ? ",\n" : "\n");
    }
    out << "  ]";
}

} // namespace

void writeJsonReport(const Report& report, std::ostream& out) {
    out << "{\n  \"schema\": " << reportSchemaVersion << ",\n  \"seed\": " << report.seed
        << ",\n  \"min_ms\": " << report.minMs << ",\n  \"messungen\": ";
    writeArray(report.measurements, writeMeasurement, out);
    out << ",\n  \"wachstum\": ";
    writeArray(report.growth, writeGrowth, out);
    out << "\n}\n";
}
