/*
 * Checks the text pages as plain data, without a dialog or a screen. textPageFor gives a page
 * whose entry 0 is the title and whose entries 1 to textPageLineCount are its lines; pageCases
 * says what is expected of each, and the tests that compare the pages walk that table. Rules that
 * hold for single pages, such as the numbered Quicksort steps, have tests of their own. Widths and
 * letters are judged on characters and not on bytes, since umlauts take two bytes in UTF-8.
 */
#include "platform/tui/screen_buffer.h"
#include "ui/text_page.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct ExactLine {
    int line;
    std::string text;
};

// blankLines has to be complete: a line that is not listed is expected to hold text.
struct PageCase {
    InfoPage page;
    std::string title;
    std::vector<ExactLine> exactLines; // line 1 and headings, word for word
    std::vector<std::string> phrases;  // fixed phrases somewhere on the page
    std::set<int> blankLines;
};

// Adds the lines from first to the end of the page to those in more, which is taken by value so
// the caller's set is untouched. With 20 lines, blanksFrom(19) gives 19 and 20; a first past the
// end adds nothing.
std::set<int> blanksFrom(int first, std::set<int> more = {}) {
    for (int line = first; line <= textPageLineCount; ++line) {
        more.insert(line);
    }
    return more;
}

const std::vector<PageCase>& pageCases() {
    static const std::vector<PageCase> cases{
        {InfoPage::general,
         "Allgemeines zu TAVI_TM",
         {{1, "TAVI_TM ist ein Programm zur Visualisierung und zum Vergleichen von"}},
         {"\"Film\"", "Tab", "Enter", "Esc", "600", "2500", "5000", "2 Minuten"},
         {}},
        {InfoPage::bubbleSort,
         "Bubblesort",
         {{1, "Bubblesort ist wohl einer der bekanntesten Sortieralgorithmen."}},
         {},
         {14, 20}},
        {InfoPage::rippleSort,
         "Ripplesort",
         {{1, "Ripplesort arbeitet ähnlich wie Bubblesort, nur werden hier nicht benach-"}},
         {"1. und 2., 1. und 3., 1. und 4., ...", "2. und 3., 2. und 4., ..."},
         blanksFrom(10)},
        {InfoPage::shakerSort,
         "Shakersort",
         {{1, "Bei der Beschreibung vom Bubblesort-Algorithmus haben wir erwähnt, daß"}},
         {"Barmixer"},
         blanksFrom(9)},
        {InfoPage::quickSort,
         "Quicksort",
         {{1, "Der Quicksort-Algorithmus läuft nach folgenden Regeln ab:"}},
         {},
         blanksFrom(16)},
        {InfoPage::heapSort,
         "Heapsort",
         {{1, "Heapsort benutzt zum Sortieren die Datenstruktur Heap."},
          {8, "top-down:"},
          {11, "bottom-up:"}},
         {},
         blanksFrom(19)},
        {InfoPage::insertionSort,
         "Insertionsort",
         {{1, "Insertionsort ist ein recht einfacher Sortieralgorithmus."}},
         {},
         blanksFrom(8)},
        {InfoPage::selectionSort,
         "Selectionsort",
         {{1, "Selectionsort ist ein relativ einfacher Sortieralgorithmus."}},
         {},
         blanksFrom(10)},
        {InfoPage::shellSort,
         "Shellsort",
         {{1, "Shellsort ist eine einfache Erweiterung von Insertion Sort, bei dem eine"}},
         {"..., 13, 4, 1", "h:=3*h+1"},
         blanksFrom(18)},
        {InfoPage::mergeSort,
         "Mergesort",
         {{1, "Ein Feld A von Schlüsseln wird sortiert, indem sortierte Teilfelder"}},
         {"merge"},
         blanksFrom(10)},
        {InfoPage::radixExchangeSort,
         "Radix-Exchange-Sort",
         {{1, "Das gegebene, nach absteigenden Binärschlüsseln zu sortierende Feld wird"}},
         {},
         blanksFrom(15)},
        {InfoPage::straightRadixSort,
         "Straight-Radix-Sort",
         {{1, "Bei diesem digitalen Sortierverfahren werden die Bits der binären Sortier-"}},
         {"Verteilungszähler"},
         blanksFrom(12)},
    };
    return cases;
}

// The whole text of a page's lines joined by blanks, for phrase searches.
std::string joinedLines(const TextPage& page) {
    std::string text;
    for (int line = 1; line <= textPageLineCount; ++line) {
        // The blank lets a phrase be found across a line break. A word split with a hyphen stays
        // split, so a phrase must not run over such a break.
        text += page.entries[line] + ' ';
    }
    return text;
}

// Takes decoded characters, in which an umlaut is one value; a single UTF-8 byte of one would not
// match.
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'ä' || c == U'ö' ||
           c == U'ü' || c == U'Ä' || c == U'Ö' || c == U'Ü' || c == U'ß';
}

TEST(TextPages, EveryPageHasItsTitleFixedLinesAndPhrases) {
    for (const PageCase& expected : pageCases()) {
        SCOPED_TRACE(commandOf(expected.page));
        const TextPage page = textPageFor(expected.page);
        EXPECT_EQ(page.entries[0], expected.title);
        for (const ExactLine& exact : expected.exactLines) {
            EXPECT_EQ(page.entries[exact.line], exact.text) << "line " << exact.line;
        }
        const std::string text = joinedLines(page);
        for (const std::string& phrase : expected.phrases) {
            EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
        }
    }
}

TEST(TextPages, BlankLinesAndTextLinesStandWhereTheyBelong) {
    for (const PageCase& expected : pageCases()) {
        SCOPED_TRACE(commandOf(expected.page));
        const TextPage page = textPageFor(expected.page);
        for (int line = 1; line <= textPageLineCount; ++line) {
            EXPECT_EQ(page.entries[line].empty(), expected.blankLines.contains(line))
                << "line " << line;
        }
    }
}

TEST(TextPages, NoLineIsLongerThanTheDialogCanShow) {
    // Counts entries that use the whole width, so the test fails if the limit is never reached.
    int fullWidthLines = 0;
    for (const PageCase& expected : pageCases()) {
        const TextPage page = textPageFor(expected.page);
        // Starts at 0 because the title has to keep to the limit too.
        for (int entry = 0; entry <= textPageLineCount; ++entry) {
            const int width = textWidth(page.entries[entry]);
            EXPECT_LE(width, textPageMaxWidth) << commandOf(expected.page) << " entry " << entry;
            fullWidthLines += width == textPageMaxWidth ? 1 : 0;
        }
    }
    // Widths count characters: a line of 74 characters with umlauts has more
    // bytes and must still pass.
    EXPECT_GT(fullWidthLines, 0);
}

TEST(TextPages, LinesAreBrokenCleanly) {
    for (const PageCase& expected : pageCases()) {
        const TextPage page = textPageFor(expected.page);
        for (int line = 1; line <= textPageLineCount; ++line) {
            SCOPED_TRACE(testing::Message() << commandOf(expected.page) << " line " << line);
            // Decoded first so that the last element is a character and not the last byte of one.
            // An empty line has no last element and is skipped.
            const std::u32string text = decodeUtf8(page.entries[line]);
            if (text.empty()) {
                continue;
            }
            EXPECT_NE(text.back(), U' ') << "trailing blank";
            if (text.back() != U'-') {
                continue;
            }
            // A word split at the line end goes on in the next line.
            ASSERT_GE(text.size(), 2U);
            // A letter before the hyphen marks a split word, unlike a dash standing alone.
            EXPECT_TRUE(isLetter(text[text.size() - 2]));
            // Stops before line + 1 leaves the page; the last line may not end in a split word.
            ASSERT_LT(line, textPageLineCount);
            EXPECT_FALSE(page.entries[line + 1].empty());
        }
    }
}

TEST(TextPages, OnlyQuicksortStepsAreIndented) {
    for (const PageCase& expected : pageCases()) {
        if (expected.page == InfoPage::quickSort) {
            continue;
        }
        const TextPage page = textPageFor(expected.page);
        for (int line = 1; line <= textPageLineCount; ++line) {
            EXPECT_FALSE(page.entries[line].starts_with(' '))
                << commandOf(expected.page) << " " << line;
        }
    }
}

TEST(TextPages, QuicksortStepsAreNumberedAndContinuedWithThreeBlanks) {
    const TextPage page = textPageFor(InfoPage::quickSort);
    const std::vector<std::pair<int, std::string>> stepStarts{
        {2, "1) "}, {3, "2) "}, {6, "3) "}, {9, "4) "}, {11, "5) "}, {12, "6) "}, {15, "7) "}};
    std::set<int> stepLines;
    for (const auto& [line, number] : stepStarts) {
        EXPECT_TRUE(page.entries[line].starts_with(number)) << line << ": " << page.entries[line];
        stepLines.insert(line);
    }
    for (int line = 2; line <= 15; ++line) {
        if (stepLines.contains(line)) {
            continue;
        }
        const std::string& text = page.entries[line];
        // Exactly three blanks, the width of "1) ", so the text lines up under the step. The
        // length check turns down a line of nothing but three blanks, where text[3] would be the
        // terminator and pass.
        EXPECT_TRUE(text.starts_with("   ") && text.size() > 3 && text[3] != ' ')
            << line << ": " << text;
    }
}

TEST(TextPages, TheBubblesortParagraphEndsWithoutFullStop) {
    // Every page's last text line closes its sentence, except the Bubblesort
    // page's second paragraph.
    for (const PageCase& expected : pageCases()) {
        const TextPage page = textPageFor(expected.page);
        int last = textPageLineCount;
        // Walks up from the bottom past blank lines; on a page without text it would stop at the
        // title in entry 0.
        while (page.entries[last].empty()) {
            --last;
        }
        EXPECT_EQ(page.entries[last].ends_with('.'), expected.page != InfoPage::bubbleSort)
            << commandOf(expected.page) << ": " << page.entries[last];
    }
}

TEST(TextPages, TheGeneralPageNamesTheTeamAndNoInstitution) {
    const std::string text = joinedLines(textPageFor(InfoPage::general));
    EXPECT_NE(text.find("Lehrveranstaltung"), std::string::npos);
    EXPECT_NE(text.find("TAVI-Team"), std::string::npos);
    // The search is by substring, so "Institut" also catches longer words that begin with it.
    for (const char* word : {"Universität", "Hochschule", "Semester", "Institut"}) {
        EXPECT_EQ(text.find(word), std::string::npos) << word;
    }
}

TEST(TextPages, EveryPageButtonHasItsOwnPage) {
    std::set<std::string> titles;
    for (InfoPage page : textPages) {
        // The set drops duplicates, so two buttons that led to the same page would leave fewer
        // than 12 titles.
        titles.insert(textPageFor(page).entries[0]);
    }
    EXPECT_EQ(titles.size(), 12U);
    EXPECT_FALSE(titles.contains(""));
}

TEST(TextPages, TheAuthorDialogAndAnyOtherCommandGiveAnEmptyPage) {
    // These numbers stand for no page. The cast passes them on anyway, and each entry has to come
    // back empty, the title included.
    for (int command : {0, 11, 101, 114}) {
        const TextPage page = textPageFor(static_cast<InfoPage>(command));
        for (const std::string& entry : page.entries) {
            EXPECT_TRUE(entry.empty()) << command;
        }
    }
}

} // namespace
