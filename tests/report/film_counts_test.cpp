/*
 * Checks the exact text in which film counts are written in each report format, for a user's own
 * data and for generated data. Two fixed sets of counts go through one helper that collects the
 * output in a string, so no sort runs here.
 */
#include "report/film_counts.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

std::string written(const FilmCounts& counts, ReportFormat format) {
    std::ostringstream out;
    writeFilmCounts(counts, format, out);
    return out.str();
}

// Own data have neither degree nor seed. Algorithms and degrees are counted from 0 here but from 1
// in the output: entry 6 is printed as number 7, degree 1 as "Sortiergrad 2".
const FilmCounts ownData{8, std::nullopt, std::nullopt, {{0, 28, 28}, {6, 16, 21}}};
const FilmCounts generated{50, 1, 42, {{4, 1225, 50}}};

TEST(FilmCountsTest, EachFormatSaysOnWhichDataTheFilmsCounted) {
    EXPECT_EQ(written(generated, ReportFormat::text),
              "Filme: 50 Elemente, Sortiergrad 2: umgekehrt sortiert, Seed 42 (wiederholbar mit "
              "--seed 42)\n"
              "\n"
              "Nr  Algorithmus            Vergleiche  Operationen\n"
              " 5  Quick Sort (rekursiv)        1225           50\n");
    EXPECT_EQ(written(ownData, ReportFormat::markdown),
              "# Filme\n"
              "\n"
              "- eigene Daten, 8 Werte\n"
              "\n"
              "| Nr | Algorithmus | Vergleiche | Operationen |\n"
              "|---:|---|---:|---:|\n"
              "| 1 | Bubble Sort | 28 | 28 |\n"
              "| 7 | Insertion Sort | 16 | 21 |\n");
    // Missing degree and seed leave their fields empty but keep the commas, so each row has nine
    // fields like the header.
    EXPECT_EQ(written(ownData, ReportFormat::csv),
              "algorithmus_nr,algorithmus,daten,sortiergrad_nr,sortiergrad,elemente,vergleiche,"
              "operationen,seed\n"
              "1,Bubble Sort,eigene,,,8,28,28,\n"
              "7,Insertion Sort,eigene,,,8,16,21,\n");
    EXPECT_EQ(written(generated, ReportFormat::csv),
              "algorithmus_nr,algorithmus,daten,sortiergrad_nr,sortiergrad,elemente,vergleiche,"
              "operationen,seed\n"
              "5,Quick Sort (rekursiv),erzeugt,2,umgekehrt sortiert,50,1225,50,42\n");
    // JSON keeps the keys of missing values and writes null.
    EXPECT_EQ(
        written(ownData, ReportFormat::json),
        "{\n"
        "  \"schema\": 1,\n"
        "  \"daten\": \"eigene\",\n"
        "  \"elemente\": 8,\n"
        "  \"sortiergrad_nr\": null,\n"
        "  \"sortiergrad\": null,\n"
        "  \"seed\": null,\n"
        "  \"filme\": [\n"
        "    {\"algorithmus_nr\": 1, \"algorithmus\": \"Bubble Sort\", \"vergleiche\": 28, "
        "\"operationen\": 28},\n"
        "    {\"algorithmus_nr\": 7, \"algorithmus\": \"Insertion Sort\", \"vergleiche\": 16, "
        "\"operationen\": 21}\n"
        "  ]\n"
        "}\n");
    // Only the part that differs for generated data is compared: the degree's name in quotes, the
    // seed as a bare number.
    EXPECT_NE(written(generated, ReportFormat::json)
                  .find("\"sortiergrad\": \"umgekehrt sortiert\",\n  \"seed\": 42,"),
              std::string::npos);
}

} // namespace
