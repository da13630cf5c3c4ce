/*
 * Writes the counts of the played films in one of four formats. writeFilmCounts picks the format:
 * text and markdown share the description line from dataText and the table from countsTable and
 * differ in the layout around them, while CSV and JSON are written straight from the rows. An
 * absent degree means the user's own numbers in each format, and the rows keep the order they are
 * given in.
 */
#include "report/film_counts.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/report_tables.h"
#include "report/table_text.h"

#include <string>

namespace {

// "600 Elemente, Sortiergrad 1: unsortiert, Seed 42 (wiederholbar mit
// --seed 42)" or "eigene Daten, 8 Werte".
std::string dataText(const FilmCounts& counts) {
    const std::string count = std::to_string(counts.count);
    // Own numbers have no degree and return here, so this line mentions a seed only for generated
    // data.
    if (!counts.degree) {
        return "eigene Daten, " + count + " Werte";
    }
    std::string text = count + " Elemente, " + degreeHeading(*counts.degree);
    if (counts.seed) {
        const std::string seed = std::to_string(*counts.seed);
        text += ", Seed " + seed + " (wiederholbar mit --seed " + seed + ")";
    }
    return text;
}

ReportTable countsTable(const FilmCounts& counts) {
    ReportTable table{
        {"Nr", "Algorithmus", "Vergleiche", "Operationen"}, {true, false, true, true}, {}};
    for (const FilmCountRow& row : counts.rows) {
        // The bit indexes the catalogue from 0 but is shown counting from 1, so bit 0 appears as
        // 1; CSV and JSON shift it in the same way.
        table.rows.push_back({std::to_string(row.bit + 1), algorithmCatalogue[row.bit].label,
                              std::to_string(row.comparisons), std::to_string(row.operations)});
    }
    return table;
}

// An absent value gives an empty string, which CSV keeps as an empty field and orNull turns into
// null.
std::string optionalNumber(const auto& value) {
    return value ? std::to_string(*value) : std::string();
}

void writeCsv(const FilmCounts& counts, std::ostream& out) {
    out << "algorithmus_nr,algorithmus,daten,sortiergrad_nr,sortiergrad,elemente,vergleiche,"
           "operationen,seed\n";
    // For own numbers both stay empty, so that each line still has nine fields: bit 0 with a label
    // L, 8 values, 12 comparisons and 30 operations gives "1,L,eigene,,,8,12,30,".
    const std::string degreeNumber = counts.degree ? std::to_string(*counts.degree + 1) : "";
    const std::string degreeName = counts.degree ? csvField(degreeNames[*counts.degree]) : "";
    for (const FilmCountRow& row : counts.rows) {
        out << row.bit + 1 << ',' << csvField(algorithmCatalogue[row.bit].label) << ','
            << (counts.degree ? "erzeugt" : "eigene") << ',' << degreeNumber << ',' << degreeName
            << ',' << counts.count << ',' << row.comparisons << ',' << row.operations << ','
            << optionalNumber(counts.seed) << '\n';
    }
}

void writeJson(const FilmCounts& counts, std::ostream& out) {
    // The text arrives in its final JSON form, numbers bare and names through jsonString, so null
    // can replace an empty one without quotes.
    const auto orNull = [](const std::string& text) { return text.empty() ? "null" : text; };
    out << "{\n  \"schema\": " << filmCountsSchemaVersion << ",\n  \"daten\": \""
        << (counts.degree ? "erzeugt" : "eigene") << "\",\n  \"elemente\": " << counts.count
        << ",\n  \"sortiergrad_nr\": "
        << orNull(counts.degree ? std::to_string(*counts.degree + 1) : "")
        << ",\n  \"sortiergrad\": "
        << orNull(counts.degree ? jsonString(degreeNames[*counts.degree]) : "")
        << ",\n  \"seed\": " << orNull(optionalNumber(counts.seed)) << ",\n  \"filme\": [\n";
    // JSON allows no comma after the last entry, hence the index loop that compares i + 1 with the
    // size.
    for (std::size_t i = 0; i < counts.rows.size(); ++i) {
        const FilmCountRow& row = counts.rows[i];
        out << "    {\"algorithmus_nr\": " << row.bit + 1
            << ", \"algorithmus\": " << jsonString(algorithmCatalogue[row.bit].label)
            << ", \"vergleiche\": " << row.comparisons << ", \"operationen\": " << row.operations
            << "}" << (i + 1 < counts.rows.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
}

} // namespace

void writeFilmCounts(const FilmCounts& counts, ReportFormat format, std::ostream& out) {
    switch (format) {
    case ReportFormat::text:
        out << "Filme: " << dataText(counts) << "\n\n";
        writeAlignedTable(countsTable(counts), out);
        return;
    case ReportFormat::markdown:
        out << "# Filme\n\n- " << dataText(counts) << "\n\n";
        writeMarkdownTable(countsTable(counts), out);
        return;
    case ReportFormat::csv:
        writeCsv(counts, out);
        return;
    case ReportFormat::json:
        writeJson(counts, out);
        return;
    }
}
