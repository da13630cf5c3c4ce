/*
 * Turns list, number and format texts into selections and checks both sides of each rule. Lists
 * come back ascending and without repeats, whatever order they were typed in. A text that does not
 * fit raises SelectionError, and its German message is expected to show the offending text or the
 * permitted range. Accepted and refused texts stand in tables, so another spelling or limit is one
 * more row.
 */
#include "report/selection.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(SelectionTest, AlgorithmsByNumberOrByNameComeBackInCatalogueOrder) {
    // Typed numbers count from 1, bits from 0, so "14,1" gives {0, 13}. Case, spaces, hyphens and
    // underscores make no difference in a name. In the row with "5,5" the repeat collapses: the
    // name gives bit 5 and both fives give bit 4.
    const struct {
        std::string text;
        std::vector<int> bits;
    } cases[] = {
        {"1", {0}},
        {"14,1", {0, 13}},
        {"Bubble Sort", {0}},
        {"bubble-sort", {0}},
        {"BUBBLESORT, Bubble Sort (optimiert)", {0, 1}},
        {"heap-sort-top-down,heap sort (bottom up)", {8, 9}},
        {"Quick Sort (iterativ),5,5", {4, 5}},
        {" 12 , straight_radix_sort ", {11, 13}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseAlgorithmList(c.text), c.bits) << c.text;
    }
    EXPECT_EQ(allAlgorithms().size(), 14U);
}

TEST(SelectionTest, DegreesAndCountsByTheirNamesAndValues) {
    // Degrees are typed from 1 and returned from 0: in "7,unsortiert" the 7 becomes 6 and the name
    // becomes 0, then both are sorted.
    EXPECT_EQ(parseDegreeList("1"), (std::vector<std::int16_t>{0}));
    EXPECT_EQ(parseDegreeList("7,unsortiert"), (std::vector<std::int16_t>{0, 6}));
    EXPECT_EQ(parseDegreeList("Umgekehrt Sortiert,sortiert"), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(parseDegreeList("2 Elem. einsortieren,konstant"), (std::vector<std::int16_t>{5, 6}));
    // Counts are named by their value, not by their place in the list, which is why "3" is refused
    // below.
    EXPECT_EQ(parseCountList("5000,50,600"), (std::vector<std::int16_t>{50, 600, 5000}));
    EXPECT_EQ(allDegrees(), (std::vector<std::int16_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(allCounts(), (std::vector<std::int16_t>{50, 100, 300, 600, 1250, 2500, 5000}));
}

TEST(SelectionTest, NumbersAndFormats) {
    // Both ends of each range are accepted here; the first values beyond them, 4294967296 and
    // 600001, are among the refusals.
    EXPECT_EQ(parseSeed("0"), 0U);
    EXPECT_EQ(parseSeed("4294967295"), 4294967295U);
    EXPECT_EQ(parseMinMs("0"), 0);
    EXPECT_EQ(parseMinMs("600000"), 600000);
    EXPECT_EQ(parseFormat("text"), ReportFormat::text);
    EXPECT_EQ(parseFormat("markdown"), ReportFormat::markdown);
    EXPECT_EQ(parseFormat("csv"), ReportFormat::csv);
    EXPECT_EQ(parseFormat("json"), ReportFormat::json);
}

TEST(SelectionTest, WrongTextsAreRefusedWithAGermanReason) {
    const struct {
        std::string what;
        std::function<void()> read;
        // Only a part of the message, so its other wording may change.
        std::string reason;
    } cases[] = {
        {"algorithm 0", [] { parseAlgorithmList("0"); }, "unbekannter Algorithmus „0“"},
        {"algorithm 15", [] { parseAlgorithmList("1,15"); }, "unbekannter Algorithmus „15“"},
        {"unknown name", [] { parseAlgorithmList("Bogo Sort"); },
         "unbekannter Algorithmus „Bogo Sort“"},
        {"a prefix is no name", [] { parseAlgorithmList("heap"); }, "„heap“"},
        {"empty item", [] { parseAlgorithmList("1,,2"); }, "leeren Eintrag"},
        {"empty list", [] { parseDegreeList(""); }, "leeren Eintrag"},
        {"degree 8", [] { parseDegreeList("8"); }, "unbekannter Sortiergrad „8“"},
        {"count 70", [] { parseCountList("50,70"); }, "„70“ ist keine der Elementanzahlen"},
        {"count index", [] { parseCountList("3"); }, "„3“"},
        {"seed too big", [] { parseSeed("4294967296"); }, "keine ganze Zahl von 0 bis 4294967295"},
        {"negative seed", [] { parseSeed("-1"); }, "„-1“"},
        {"seed with sign", [] { parseSeed("+1"); }, "„+1“"},
        {"seed text", [] { parseSeed("12abc"); }, "„12abc“"},
        {"min-ms too big", [] { parseMinMs("600001"); }, "von 0 bis 600000"},
        {"min-ms decimal", [] { parseMinMs("2.5"); }, "„2.5“"},
        {"format", [] { parseFormat("xml"); }, "keines der Formate text, markdown, csv, json"},
        {"format case", [] { parseFormat("CSV"); }, "„CSV“"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            // Not fatal, so the remaining rows still run. An exception of another type is not
            // caught here and would leave the loop.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const SelectionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

} // namespace
