/*
 * Writes one report with known numbers in all four formats and checks the results as text. Each
 * writer shows the same measurements and growth figures but marks a missing figure in its own way:
 * an empty field in CSV, null in JSON, a dash in the tables for readers. The expected texts fix
 * column names, key order and number formats, so a change in a writer's output shows up here.
 */
#include "platform/text/utf8.h"
#include "report/report_writers.h"
#include "sample_measurement.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Two algorithms on two degrees at two counts, with known numbers.
Report knownReport() {
    // The seed and the minimum time of 20 ms per measurement; measurements and growth are filled
    // in below.
    Report report{987654, 20, {}, {}};
    report.measurements = {
        sampleMeasurement({0, 0, 50}, 1225, 1046, 16613, 1170, 1140),
        sampleMeasurement({0, 0, 5000}, 12497500, 12453972, 3, 14'500'000, 14'400'000),
        sampleMeasurement({13, 0, 50}, 0, 900, 9000, 2'600, 2'500),
        sampleMeasurement({13, 0, 5000}, 0, 90000, 60, 250'000, 240'000),
        sampleMeasurement({0, 6, 50}, 1225, 20, 2000, 1000, 990),
        sampleMeasurement({0, 6, 5000}, 12497500, 2000, 5, 7'800'000, 7'700'000),
        sampleMeasurement({13, 6, 50}, 0, 900, 9000, 2'700, 2'600),
        sampleMeasurement({13, 6, 5000}, 0, 90000, 60, 260'000, 250'000),
    };
    // Index 1 is bubble sort on 5000 unsorted elements. Its operations now have a range while its
    // comparisons keep equal ends, so one row shows both forms: 12400001–12499999 and a dash.
    report.measurements[1].operationRange = {12'400'001, 12'499'999}; // data sets differ
    // One figure per algorithm and degree, taken from its two counts, so four in all. They have to
    // be computed before one is taken away in the next step.
    report.growth = growthOf(report.measurements);
    // Index 1 is radix sort on unsorted data. Its time slope stays, so the writers have to treat
    // the two figures separately.
    report.growth[1].countSlope.reset(); // a figure that could not be found
    return report;
}

// Blank lines are kept, since the end of a table is found by them. A newline at the end of the
// text adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string written(ReportFormat format) {
    std::ostringstream out;
    writeReport(knownReport(), format, out);
    return out.str();
}

// The search goes on one character after each hit, so overlapping matches would count too.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(ReportWritersTest, TextTablesStandInAlignedColumns) {
    const std::vector<std::string> lines = linesOf(written(ReportFormat::text));
    ASSERT_GT(lines.size(), 4U);
    EXPECT_NE(lines[0].find("2 Algorithmen × 2 Sortiergrade × 2 Elementanzahlen"),
              std::string::npos);
    EXPECT_NE(lines[0].find("Seed 987654 (wiederholbar mit --seed 987654)"), std::string::npos);
    // Each table: a heading line, then rows as wide as it, up to a blank line.
    int tables = 0;
    // Both kinds of table begin with the heading "Algorithmus". For each of the two degrees there
    // is first the table of measurements, then the one of growth, so odd tables have four rows and
    // even ones two.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("Algorithmus", 0) != 0) {
            continue;
        }
        ++tables;
        // Widths are counted in columns, not bytes: µ, ä and the dash take several bytes each but
        // one column.
        const int width = textWidth(lines[i]);
        std::size_t j = i + 1;
        for (; j < lines.size() && !lines[j].empty(); ++j) {
            EXPECT_EQ(textWidth(lines[j]), width) << lines[j];
        }
        EXPECT_EQ(j - i - 1, tables % 2 == 1 ? 4U : 2U) << "4 measurements, then 2 growth rows";
    }
    EXPECT_EQ(tables, 4);
    const std::string text = written(ReportFormat::text);
    for (const char* part :
         {"Sortiergrad 1: unsortiert", "Sortiergrad 7: 2 Elem. einsortieren", "Straight Radix Sort",
          "12497500", "14,5 ms", "1,17 µs", "2,60 µs", "Läufe", "16613", "Datensätze",
          "12400001–12499999",
          "Sortiergrad 1: unsortiert\nMessung: jeder Lauf sortiert einen neuen Datensatz, davor "
          "verdrängt\n"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    EXPECT_NE(text.find("–"), std::string::npos) << "the growth figure that is missing";
}

TEST(ReportWritersTest, MarkdownHasPipeTablesUnderHeadings) {
    const std::string text = written(ReportFormat::markdown);
    EXPECT_NE(text.find("## Sortiergrad 1: unsortiert"), std::string::npos);
    EXPECT_NE(text.find("## Sortiergrad 7: 2 Elem. einsortieren"), std::string::npos);
    // The first column is left to its default alignment, the colons set the numbers to the right.
    EXPECT_NE(text.find("| Algorithmus | Elemente | Vergleiche | Spanne | Operationen | Spanne | "
                        "Läufe | Datensätze | Median | Minimum |\n"
                        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"),
              std::string::npos);
    EXPECT_NE(text.find("| Bubble Sort | 5000 | 12497500 | – | 12453972 | 12400001–12499999 | 3 | "
                        "3 | 14,5 ms | 14,4 ms |"),
              std::string::npos);
    EXPECT_NE(text.find("## Sortiergrad 7: 2 Elem. einsortieren\n\nMessung: "), std::string::npos);
    for (const std::string& line : linesOf(text)) {
        if (line.rfind("|", 0) == 0) {
            // A row has one pipe more than columns: 11 for the ten columns of measurements, 4 for
            // the three of growth.
            const std::size_t pipes = occurrences(line, "|");
            EXPECT_TRUE(pipes == 11 || pipes == 4) << line;
        }
    }
}

TEST(ReportWritersTest, CsvHasOneLinePerMeasurementWithItsGrowth) {
    const std::vector<std::string> lines = linesOf(written(ReportFormat::csv));
    // The header and eight measurements, from two algorithms, two degrees and two counts.
    ASSERT_EQ(lines.size(), 9U);
    EXPECT_EQ(lines[0], "algorithmus_nr,algorithmus,sortiergrad_nr,sortiergrad,elemente,"
                        "vergleiche,operationen,laeufe,median_ns,minimum_ns,wachstum_zaehlung,"
                        "wachstum_laufzeit,seed,vergleiche_min,vergleiche_max,operationen_min,"
                        "operationen_max,datensaetze,methode");
    // The count slope is taken over comparisons and operations together: log(24951472 / 2271) /
    // log(5000 / 50) = 2.0204. The time slope uses the medians: log(14500000 / 1170) / log(100) =
    // 2.0466. Algorithm and degree are numbered from 1 here, and decimals have a point because the
    // comma separates fields.
    EXPECT_EQ(
        lines[2],
        "1,Bubble Sort,1,unsortiert,5000,12497500,12453972,3,14500000,14400000,"
        "2.0204,2.0466,987654,12497500,12497500,12400001,12499999,3,frische_daten_verdraengt");
    EXPECT_EQ(lines[3], "14,Straight Radix Sort,1,unsortiert,50,0,900,9000,2600,2500,,0.9915,"
                        "987654,0,0,900,900,9000,frische_daten_verdraengt")
        << "no count growth: an empty field";
    // The field after the last comma is the method; this line is the first one of the other
    // degree.
    EXPECT_EQ(lines[5].substr(lines[5].rfind(',') + 1), "frische_daten_verdraengt");
    for (const std::string& line : lines) {
        // 19 fields give 18 commas, header included. The count also holds for the line with an
        // empty field, and a name with a comma in it would break it.
        EXPECT_EQ(occurrences(line, ","), 18U) << line;
    }
}

TEST(ReportWritersTest, JsonHoldsTheSchemaEveryMeasurementAndEveryGrowthFigure) {
    const std::string text = written(ReportFormat::json);
    // The text has to begin with exactly these keys in this order, schema number first.
    EXPECT_EQ(text.rfind("{\n  \"schema\": 2,\n  \"seed\": 987654,\n  \"min_ms\": 20,\n", 0), 0U);
    EXPECT_EQ(occurrences(text, "\"elemente\":"), 8U);
    // Growth stands in entries of its own, one per algorithm and degree, unlike in CSV, where each
    // measurement's line repeats it.
    EXPECT_EQ(occurrences(text, "\"wachstum_zaehlung\":"), 4U);
    EXPECT_NE(text.find("{\"algorithmus_nr\": 14, \"algorithmus\": \"Straight Radix Sort\", "
                        "\"sortiergrad_nr\": 1, \"sortiergrad\": \"unsortiert\", "
                        "\"wachstum_zaehlung\": null, \"wachstum_laufzeit\": 0.9915}"),
              std::string::npos);
    EXPECT_NE(text.find("\"vergleiche\": 12497500, \"operationen\": 12453972, \"laeufe\": 3, "
                        "\"median_ns\": 14500000, \"minimum_ns\": 14400000, "
                        "\"vergleiche_min\": 12497500, \"vergleiche_max\": 12497500, "
                        "\"operationen_min\": 12400001, \"operationen_max\": 12499999, "
                        "\"datensaetze\": 3, \"methode\": \"frische_daten_verdraengt\"}"),
              std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

} // namespace
