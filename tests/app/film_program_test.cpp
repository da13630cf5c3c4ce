#include "app/benchmark_run.h"
#include "app/film_data.h"
#include "app/film_program.h"
#include "data/elements.h"
#include "data/own_data.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "model/film_settings.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/tui/application.h"
#include "screen/sort_screen.h"
#include "support/headless_film.h"
#include "support/memory_backend.h"
#include "support/program_records.h"
#include "support/typed_keys.h"
#include "support/view_watching_device.h"

#include <gtest/gtest.h>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int bubbleSortBit = 0;
constexpr int insertionSortBit = 6;

std::vector<int> allBits() {
    std::vector<int> bits(algorithmCount);
    std::iota(bits.begin(), bits.end(), 0);
    return bits;
}

// Films of the command line on a scripted terminal: headless, without
// drawing time, on the fake clock; every program-wide record put back.
struct FilmProgramTest : ::testing::Test {
    ScopedProgramRecords records;
    HeadlessFilm film;
    MemoryBackend backend;
    Application app{backend};
    FilmStage stage{.markCostMicros = 0, .escapeEnds = true};

    FilmProgramTest() { resetFilmSettings(); }

    FilmData played(const FilmOptions& options, std::span<const int> bits, std::uint32_t seed = 1) {
        FilmData data = prepareFilmData(options, seed);
        data.counts.rows = playFilms(bits, stage, &data.labels);
        return data;
    }

    static FilmOptions ownData(std::vector<std::int64_t> numbers) {
        FilmOptions options;
        options.numbers = std::move(numbers);
        return options;
    }

    static std::string text(const FilmCounts& counts) {
        std::ostringstream out;
        writeFilmCounts(counts, ReportFormat::text, out);
        return out.str();
    }
};

// Worked out by hand on 5 3 8 1 9 2 7 4, which holds 14 inversions. Bubble
// Sort compares 7 + 6 + ... + 1 = 28 neighbours and exchanges each inversion
// once (2 operations each). Insertion Sort takes the elements from the
// second on: 3 shifts 1 element (5), 8 none, 1 shifts 3, 9 none, 2 shifts 4,
// 7 shifts 2 (8 9), 4 shifts 4 (5 8 9 7); each shift is one comparison and
// one operation, an element that shifts none costs one comparison (8, 9),
// and every one of the 7 is written once at its place: 14 + 2 comparisons,
// 14 + 7 operations.
TEST_F(FilmProgramTest, EightNumbersCountAsWorkedOutByHand) {
    const std::vector<int> bits{bubbleSortBit, insertionSortBit};
    const FilmData data = played(ownData({5, 3, 8, 1, 9, 2, 7, 4}), bits);
    EXPECT_EQ(text(data.counts), "Filme: eigene Daten, 8 Werte\n"
                                 "\n"
                                 "Nr  Algorithmus     Vergleiche  Operationen\n"
                                 " 1  Bubble Sort             28           28\n"
                                 " 7  Insertion Sort          16           21\n");
}

// Every algorithm's film counts on the user's numbers what its procedure
// counts on the values they became, sorted directly without a film; the
// numbers (negative, equal, beyond 16 bits) label the bars.
TEST_F(FilmProgramTest, EveryFilmOnOwnNumbersCountsAsItsProcedureDirectly) {
    const std::vector<std::int64_t> numbers{-40, 7, 7, 1000000000000, 3, -2, 15, 0};
    const FilmData data = played(ownData(numbers), allBits());
    const std::vector<std::int16_t> values = *valuesOfNumbers(numbers);
    ASSERT_EQ(data.counts.rows.size(), static_cast<std::size_t>(algorithmCount));
    for (const FilmCountRow& row : data.counts.rows) {
        SCOPED_TRACE(algorithmCatalogue[row.bit].label);
        useElements(values);
        setGraphicsOn(false);
        std::int32_t c = -1;
        std::int32_t o = -1;
        algorithmCatalogue[row.bit].sortProcedure(c, o);
        EXPECT_EQ(row.comparisons, c);
        EXPECT_EQ(row.operations, o);
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(data.labels.of(values[i]), std::to_string(numbers[i]));
    }
}

// "sortiert" and "umgekehrt sortiert" at 50 and 600: each film counts what
// "Auswertung" shows after a run of the dialog on the same seed.
TEST_F(FilmProgramTest, GeneratedDataCountAsAuswertungForTheSameSeed) {
    app.init();
    clearResultTable();
    resetSortSettings();
    const std::uint32_t seed = 4711;
    for (const int countIndex : {0, 3}) {
        for (const Degree degree : {sortedDegree, reversedDegree}) {
            const std::int16_t count = elementCounts[countIndex];
            SCOPED_TRACE(std::to_string(count) + " " + degreeNames[degree]);
            sortSettings = {.countIndex = static_cast<std::int16_t>(countIndex),
                            .degreeIndex = degree,
                            .algorithmMask = 16383};
            backend.press(Key::escape); // closes "Auswertung"
            runBenchmark(FilmStage{.markCostMicros = 0}, seed);
            FilmOptions options;
            options.count = count;
            options.degree = degree;
            const FilmData data = played(options, allBits(), seed);
            const ResultBlock& block = resultBlock(countIndex, degree);
            for (const FilmCountRow& row : data.counts.rows) {
                SCOPED_TRACE(algorithmCatalogue[row.bit].label);
                EXPECT_EQ(std::to_string(row.comparisons),
                          block.row(resultRowOf(row.bit)).comparisonsText);
                EXPECT_EQ(std::to_string(row.operations),
                          block.row(resultRowOf(row.bit)).operationsText);
            }
        }
    }
}

TEST_F(FilmProgramTest, TheSameSeedGivesTheSameTableAndSaysHowToRepeatIt) {
    FilmOptions options;
    options.count = 100;
    const std::vector<int> bits{4, 11};
    const std::string first = text(played(options, bits, 42).counts);
    EXPECT_EQ(first, text(played(options, bits, 42).counts));
    EXPECT_EQ(first.rfind("Filme: 100 Elemente, Sortiergrad 1: unsortiert, Seed 42 (wiederholbar "
                          "mit --seed 42)\n",
                          0),
              0U)
        << first;
    EXPECT_NE(first.substr(first.find("Nr")),
              text(played(options, bits, 43).counts).substr(first.find("Nr")));
}

// Esc ends the film at once; the films after it play unseen, and every count
// is still the whole sort's.
TEST_F(FilmProgramTest, EscEndsTheFilmsAndEveryCountIsStillWhole) {
    TypedKeys keys;
    int opened = 0;
    stage.openDevice = [&keys, &opened](const gfx::FrameBuffer& buffer) {
        ++opened;
        return keyTypingDevices(keys)(buffer);
    };
    keys.waiting.push_back({gfx::KeyCode::escape});
    const std::vector<int> bits{bubbleSortBit, insertionSortBit};
    const FilmData data = played(ownData({5, 3, 8, 1, 9, 2, 7, 4}), bits);
    ASSERT_EQ(data.counts.rows.size(), 2U);
    EXPECT_EQ(data.counts.rows[0].comparisons, 28);
    EXPECT_EQ(data.counts.rows[0].operations, 28);
    EXPECT_EQ(data.counts.rows[1].comparisons, 16);
    EXPECT_EQ(data.counts.rows[1].operations, 21);
    EXPECT_TRUE(keys.waiting.empty());
    EXPECT_EQ(opened, 1) << "the second film showed nowhere";
}

// A line of cells without its blanks.
std::u32string withoutBlanks(const gfx::CellGrid& cells, int line) {
    std::u32string text = lineOf(cells, line);
    std::erase(text, U' ');
    return text;
}

// The teaching view in a terminal labels each bar with its own number: at
// the end they stand in order under the sorted bars.
TEST_F(FilmProgramTest, TheTeachingViewLabelsTheBarsWithTheOwnNumbers) {
    ViewWatch watch;
    stage.openDevice = viewWatchingDevices(watch);
    filmSettings.teaching = true;
    const std::vector<int> quickSort{4};
    played(ownData({5, 3, 8, 1, 9, 2, 7}), quickSort);
    ASSERT_GT(watch.shown, 0);
    int labelLine = -1;
    for (int line = 0; line < watch.last.size().lines; ++line) {
        if (withoutBlanks(watch.last, line) == U"1235789") {
            labelLine = line;
        }
    }
    EXPECT_GT(labelLine, 1) << "a line of the seven labels under the bars";
    EXPECT_EQ(lineOf(watch.last, labelLine + 1).find(U"verglichen"), 3U) << "then the legend";
}

// A race of the command line counts what the films count; Esc ends it at
// once, before its finish.
TEST_F(FilmProgramTest, ARaceCountsAsTheFilmsAndEscEndsItAtOnce) {
    ViewWatch watch;
    stage.openDevice = viewWatchingDevices(watch);
    watch.keysAt = [](const ViewWatch& seen) {
        return seen.shown == 3 ? std::vector<gfx::KeyPress>{{gfx::KeyCode::escape}}
                               : std::vector<gfx::KeyPress>{};
    };
    const std::vector<int> bits{bubbleSortBit, insertionSortBit};
    prepareFilmData(ownData({5, 3, 8, 1, 9, 2, 7, 4}), 1);
    const std::vector<FilmCountRow> rows = raceFilms(bits, stage);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].bit, bubbleSortBit);
    EXPECT_EQ(rows[0].comparisons, 28);
    EXPECT_EQ(rows[0].operations, 28);
    EXPECT_EQ(rows[1].bit, insertionSortBit);
    EXPECT_EQ(rows[1].comparisons, 16);
    EXPECT_EQ(rows[1].operations, 21);
    EXPECT_EQ(watch.shown, 3) << "nothing shown after Esc";
    EXPECT_FALSE(graphicsOn);
}

} // namespace
