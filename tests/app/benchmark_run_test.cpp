/*
 * Drives whole benchmark runs through a scripted backend and checks what reaches the screen, the
 * result table and the global data. A test selects algorithms with choose, queues its checks and
 * keys, then calls runBenchmark, which works through that script while its dialog is open.
 * Expected counts are not written down as numbers: the same algorithm sorts the saved data once
 * more and its counts are compared. Film observers and a clock with given readings look into a run
 * while it is under way. Settings, table and elements are program-wide, so the fixture saves and
 * restores them around each test.
 */
#include "app/benchmark_run.h"
#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/clock/clock.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/dialog.h"
#include "platform/tui/static_text.h"
#include "screen/film_observer.h"
#include "screen/sort_screen.h"
#include "support/film_recorder.h"
#include "support/headless_film.h"
#include "support/memory_backend.h"
#include "support/program_records.h"
#include "support/shown_algorithms.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Added to a dialog's own line number to get the screen line.
constexpr int desktopTop = 1;
constexpr int progressLine = 12;
// 2^14 - 1, that is bits 0 to 13, one for each algorithm.
constexpr std::uint16_t allAlgorithms = 16383;

// Sets one bit per catalogue index: {0, 4} gives 1 + 16 = 17. A repeated index changes nothing.
std::uint16_t bits(std::initializer_list<int> selected) {
    std::uint16_t mask = 0;
    for (int bit : selected) {
        mask = static_cast<std::uint16_t>(mask | 1U << bit);
    }
    return mask;
}

// Skips index 0, which holds the sentinel, and copies elements 1 to elementCount. The length comes
// from the current global count, so the array must have been filled under that count.
std::vector<std::int16_t> dataOf(const ElementArray& array) {
    return {array.begin() + 1, array.begin() + 1 + elementCount};
}

// The counts the algorithm gives on the data the run generated, sorted here
// once more without a film.
ResultRow countsOnSavedData(const AlgorithmEntry& entry) {
    // Without this, a count of 600 or less could start a film again. Both this flag and the
    // element array stay changed after the call, so tests look at them beforehand if they matter.
    setGraphicsOn(false);
    restoreElements();
    // Starts at -1 so that a count the sort does not set shows up as a mismatch.
    std::int32_t c = -1;
    std::int32_t o = -1;
    entry.sortProcedure(c, o);
    return {std::to_string(c), std::to_string(o), ""};
}

bool isEmpty(const ResultRow& row) {
    return row.comparisonsText.empty() && row.operationsText.empty() && row.timeText.empty();
}

// Gives rows a form that == and EXPECT_EQ compare text by text.
std::array<std::string, 3> textsOf(const ResultRow& row) {
    return {row.comparisonsText, row.operationsText, row.timeText};
}

// Compares the whole rows array, including places the dialog does not show. Both blocks have the
// same type and so the same length, which the three-iterator form of std::equal needs.
bool sameBlocks(const ResultBlock& a, const ResultBlock& b) {
    return std::equal(
        a.rows.begin(), a.rows.end(), b.rows.begin(),
        [](const ResultRow& x, const ResultRow& y) { return textsOf(x) == textsOf(y); });
}

// Every text of the table a marker that names its place.
void markWholeTable() {
    for (int c = 0; c < countChoices; ++c) {
        for (int d = 0; d < degreeChoices; ++d) {
            for (int r = 1; r <= resultRowCount; ++r) {
                // Count 6, degree 5, row 14 gives 6514. The marks stay distinct while degrees are
                // below 10 and rows below 100, so a row written to the wrong place is noticed.
                const std::string mark = std::to_string(c * 1000 + d * 100 + r);
                writeResultRow(c, d, r, "c" + mark, "o" + mark, "t" + mark);
            }
        }
    }
}

// What a film reports while a run goes on, given to a callback.
class FilmWatch final : public FilmObserver {
  public:
    // Members are initialized in declaration order, so the callback is in place before the
    // observer is installed.
    explicit FilmWatch(std::function<void(const FilmEvent&)> onEvent)
        : onEvent_(std::move(onEvent)), previous_(setFilmObserver(this)) {}
    // Puts the former observer back; nested watches therefore have to end in reverse order. While
    // this one is installed it does not pass events on.
    ~FilmWatch() override { setFilmObserver(previous_); }
    // Copying is ruled out because the film side holds the address of this very object.
    FilmWatch(const FilmWatch&) = delete;
    FilmWatch& operator=(const FilmWatch&) = delete;

    void onFilmEvent(const FilmEvent& event) override { onEvent_(event); }

  private:
    std::function<void(const FilmEvent&)> onEvent_;
    FilmObserver* previous_;
};

// The time of day as the run reads it: the given readings in turn. At every
// reading it notes what screen line 12 showed, how many views the
// application held and the data in the element array.
class ReadingClock final : public Clock {
  public:
    struct Reading {
        std::string line12;
        std::size_t views;
        std::vector<std::int16_t> elements;
    };

    ReadingClock(const MemoryBackend& backend, const Application& app, std::vector<TimeOfDay> times)
        : backend_(backend), app_(app), times_(std::move(times)) {}
    ReadingClock(const ReadingClock&) = delete;
    ReadingClock& operator=(const ReadingClock&) = delete;

    TimeOfDay timeOfDay() override {
        // Takes the snapshot at the moment the run asks for the time, which is how the tests see
        // the screen and the data just before and just after a sort.
        readings.push_back({backend_.line(progressLine), app_.childCount(), dataOf(elements)});
        // The reading was already added, so the first call gives min(1, 5) - 1 = 0. Calls beyond
        // the list repeat the last time: the sixth of five gives min(6, 5) - 1 = 4. The list must
        // not be empty, as 0 - 1 would wrap.
        const std::size_t i = std::min(readings.size(), times_.size()) - 1;
        return times_[i];
    }
    std::int64_t nowMicros() override { return micros_; }
    // Sleeping jumps to the deadline at once, and a deadline in the past does not turn the time
    // back.
    void sleepUntilMicros(std::int64_t deadline) override { micros_ = std::max(micros_, deadline); }

    std::vector<Reading> readings;

  private:
    const MemoryBackend& backend_;
    const Application& app_;
    std::vector<TimeOfDay> times_;
    std::int64_t micros_ = 0;
    // Declared last so that the clock is installed when all other members are ready, and taken out
    // first on destruction.
    ScopedClock installed_{*this};
};

// A run on a scripted backend: films are headless, need no drawing time and
// never sleep. The table and the settings start as the program starts them,
// and every program-wide record is put back afterwards.
struct BenchmarkRunTest : ::testing::Test {
    // Being the first member, it is destroyed last and restores the records after the application,
    // backend and film are gone. The backend in turn must precede the application that refers to
    // it.
    ScopedProgramRecords records;
    HeadlessFilm film;
    MemoryBackend backend;
    Application app{backend};

    BenchmarkRunTest() {
        // Leaves the application with three views, the number the tests take as "no extra window".
        app.init();
        clearResultTable();
        resetSortSettings();
    }

    // Writes the global settings that runBenchmark reads, in place of a user working the main
    // dialog. The indexes are not checked.
    static void choose(int countIndex, int degreeIndex, std::uint16_t mask) {
        sortSettings.countIndex = static_cast<std::int16_t>(countIndex);
        sortSettings.degreeIndex = static_cast<std::int16_t>(degreeIndex);
        sortSettings.algorithmMask = mask;
    }

    std::string modalTitle() const {
        const Dialog* dialog = app.modalView();
        return dialog == nullptr ? std::string() : dialog->title();
    }

    // The texts the dialog being run holds.
    std::vector<std::string> shownTexts() const {
        DataRecord record;
        // Needs a dialog being run, since the pointer is not tested; the callbacks that call this
        // run while the results are open.
        app.modalView()->getData(record);
        std::vector<std::string> texts;
        while (!record.atEnd()) {
            texts.push_back(record.readText());
        }
        return texts;
    }

    // The 42 texts rows 1..14 of the block give the results dialog.
    static std::vector<std::string> rowTexts(const ResultBlock& block) {
        // Three texts per row, in the order of the dialog's fields: the comparisons of bit b stand
        // at index 3 * b, operations at + 1, time at + 2.
        std::vector<std::string> texts;
        for (int r = 1; r <= algorithmCount; ++r) {
            texts.push_back(block.row(r).comparisonsText);
            texts.push_back(block.row(r).operationsText);
            texts.push_back(block.row(r).timeText);
        }
        return texts;
    }

    // Runs the benchmark; the check runs when the results dialog (or what
    // else comes first) asks for its first event, and Esc closes it.
    void runWithCheck(const std::function<void()>& check,
                      std::optional<std::uint32_t> seed = std::nullopt) {
        // The script has to be queued first, because runBenchmark does not return until the
        // results dialog is closed. The check runs before the Esc, while the dialog still stands.
        backend.then(check).press(Key::escape);
        runBenchmark(FilmStage{.markCostMicros = 0}, seed);
        EXPECT_EQ(backend.escapesAfterScript(), 0) << "one dialog followed the run";
        EXPECT_EQ(app.modalView(), nullptr);
    }

    // Runs the benchmark and returns the texts its results dialog showed.
    std::vector<std::string> runAndReadResults() {
        std::vector<std::string> texts;
        // The texts are copied out inside the callback; after the run there is no dialog left to
        // ask.
        runWithCheck([&] {
            EXPECT_EQ(modalTitle(), "Auswertung");
            texts = shownTexts();
        });
        return texts;
    }
};

// The lines of the static text of the dialog being run, as the screen shows
// them, each checked to stand centred in the text's bounds.
std::vector<std::string> centredLines(const MemoryBackend& backend, const StaticText& text) {
    const Rect area = text.screenBounds();
    std::vector<std::string> lines;
    for (int y = area.a.y; y < area.b.y; ++y) {
        // Starting values that cross: in a blank line nothing moves them, so last stays below
        // first and the line is skipped.
        int first = area.b.x;
        int last = area.a.x - 1;
        for (int x = area.a.x; x < area.b.x; ++x) {
            if (backend.character(x, y) != U' ') {
                first = std::min(first, x);
                last = x;
            }
        }
        if (last < first) {
            continue;
        }
        const int leftMargin = first - area.a.x;
        const int rightMargin = area.b.x - 1 - last;
        // A difference of 1 is allowed because an odd remainder cannot be split. In 10 columns, a
        // text on columns 2 to 6 has margins 2 and 10 - 1 - 6 = 3.
        EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << "line " << y;
        lines.push_back(backend.text(first, y, last - first + 1));
    }
    return lines;
}

// Returns the first static text in child order, or null when there is none. The dialog keeps
// ownership.
const StaticText* staticTextOf(const Dialog& dialog) {
    for (std::size_t i = 0; i < dialog.childCount(); ++i) {
        if (const auto* text = dynamic_cast<const StaticText*>(dialog.child(i))) {
            return text;
        }
    }
    return nullptr;
}

const Button* buttonOf(const Dialog& dialog) {
    for (std::size_t i = 0; i < dialog.childCount(); ++i) {
        if (const auto* button = dynamic_cast<const Button*>(dialog.child(i))) {
            return button;
        }
    }
    return nullptr;
}

// With no algorithm selected, a message box takes the place of the run. Each way of closing it
// must leave the table untouched and open no results dialog, although the data has already been
// generated.
TEST_F(BenchmarkRunTest, EmptySelectionShowsTheMessageBoxInsteadOfARun) {
    // The clicks use screen coordinates: the box starts at (20, 8), so (23, 8) lies on its top
    // frame line and (40, 14) on the button.
    const struct {
        std::string name;
        std::function<void(MemoryBackend&)> close;
    } closings[] = {
        {"Enter", [](MemoryBackend& b) { b.press(Key::enter); }},
        {"Alt+K", [](MemoryBackend& b) { b.alt(U'k'); }},
        {"a click on OK", [](MemoryBackend& b) { b.click(40, 14); }},
        {"Esc", [](MemoryBackend& b) { b.press(Key::escape); }},
        {"the close icon", [](MemoryBackend& b) { b.click(23, 8); }},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.name);
        // Its own backend and application for each way of closing, so that events left over from
        // one cannot reach the next.
        MemoryBackend script;
        Application boxApp(script);
        // Fills all places with marks, so that even clearing a row would show as a difference.
        markWholeTable();
        const ResultTable before = resultTable;
        choose(4, 2, 0);
        // Zeroed so that the checks below can only pass on newly generated data.
        savedElements.fill(0);
        bool shown = false;
        script.then([&] {
            // Set before the assertions, since a failing ASSERT leaves only this callback. The
            // flag is checked after the run and catches a box that did not appear.
            shown = true;
            const Dialog* box = boxApp.modalView();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->title(), "Information");
            // (80 - 40) / 2 = 20 and (23 - 9) / 2 = 7; on the screen the top moves down by one to
            // 8.
            EXPECT_EQ(box->bounds(), Rect(20, 7, 60, 16)) << "40 x 9 centred on the desktop";
            EXPECT_EQ(box->screenBounds(), Rect(20, 8, 60, 17));
            const StaticText* text = staticTextOf(*box);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), "\x03Sie müssen mindestens einen Algorithmus auswählen.");
            EXPECT_EQ(centredLines(script, *text),
                      (std::vector<std::string>{"Sie müssen mindestens einen",
                                                "Algorithmus auswählen."}));
            const Button* ok = buttonOf(*box);
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->label(), "O~K~");
            EXPECT_EQ(script.text(39, 14, 2), "OK");
        });
        closing.close(script);
        runBenchmark(FilmStage{.markCostMicros = 0});
        EXPECT_TRUE(shown);
        EXPECT_EQ(script.escapesAfterScript(), 0) << "no results dialog follows";
        EXPECT_EQ(boxApp.modalView(), nullptr);
        for (int c = 0; c < countChoices; ++c) {
            for (int d = 0; d < degreeChoices; ++d) {
                EXPECT_TRUE(sameBlocks(resultTable[c][d], before[c][d])) << c << " " << d;
            }
        }
        EXPECT_EQ(sortSettings.algorithmMask, 0);
        // The data was generated before the check: 1250 sorted elements.
        EXPECT_EQ(elementCount, 1250);
        EXPECT_FALSE(graphicsOn);
        EXPECT_EQ(savedElements[0], sentinelValue);
        const std::vector<std::int16_t> saved = dataOf(savedElements);
        // Ascending when read from the back, so the data is in descending order and its last
        // element, 20, is the smallest.
        EXPECT_TRUE(std::is_sorted(saved.rbegin(), saved.rend()));
        EXPECT_EQ(saved.back(), 20);
        EXPECT_EQ(dataOf(elements), saved);
    }
}

// At 600 elements films are shown. They overwrite the text screen, so one full repaint is due,
// after the last film and before the results appear.
TEST_F(BenchmarkRunTest, FilmRunsShowNoWindowAndRepaintTheScreenBeforeTheResults) {
    const std::vector<int> selected{4, 8, 13};
    choose(3, 0, bits({4, 8, 13}));
    std::vector<std::string> titles;
    // Starts at -1 so that the later check for 0 also fails if no film closes at all.
    int invalidationsAtLastClose = -1;
    FilmWatch watch([&](const FilmEvent& event) {
        if (event.kind == FilmEvent::title) {
            titles.push_back(event.text);
            EXPECT_EQ(app.childCount(), 3U) << "no progress window during a film";
        }
        if (event.kind == FilmEvent::close) {
            invalidationsAtLastClose = backend.invalidations();
        }
    });
    const int flushesBefore = backend.flushes();
    runWithCheck([&] {
        EXPECT_EQ(modalTitle(), "Auswertung");
        EXPECT_EQ(backend.invalidations(), 1) << "the whole screen is written again";
        EXPECT_EQ(backend.mouseShows(), 1);
        EXPECT_GT(backend.flushes(), flushesBefore);
        EXPECT_NE(backend.line(desktopTop).find(" Auswertung "), std::string::npos);
    });
    EXPECT_EQ(titles.size(), selected.size());
    EXPECT_EQ(invalidationsAtLastClose, 0) << "repainted only after the last film";
    EXPECT_EQ(elementCount, 600);
    const ResultBlock& block = resultBlock(3, 0);
    for (int bit : selected) {
        const ResultRow& row = block.row(bit + 1);
        EXPECT_EQ(row.timeText, "--:--,--") << bit;
        // Sorts again only now that the run is over. This works because savedElements still holds
        // the data the run generated.
        const ResultRow counted = countsOnSavedData(algorithmCatalogue[bit]);
        EXPECT_EQ(row.comparisonsText, counted.comparisonsText) << bit;
        EXPECT_EQ(row.operationsText, counted.operationsText) << bit;
    }
}

// Pins the order at the end of a run: last film closed, endRun, repaint, results dialog,
// prepareRun. Each callback records the counters as they stand when it is called.
TEST_F(BenchmarkRunTest,
       TheDevicesTheFilmsSharedEndAfterTheLastFilmBeforeTheRepaintAndAreReadiedAfterTheResults) {
    choose(3, 0, bits({4, 8, 13}));
    int closes = 0;
    FilmWatch watch(
        [&](const FilmEvent& event) { closes += event.kind == FilmEvent::close ? 1 : 0; });
    int ended = 0;
    int closesAtEnd = -1;
    int invalidationsAtEnd = -1;
    bool resultsLeft = false;
    int prepared = 0;
    // Evaluated while the dialog is open, just before the Esc; prepareRun finds it true only if it
    // is called after the results.
    backend.then([&] { resultsLeft = modalTitle() == "Auswertung"; }).press(Key::escape);
    runBenchmark(FilmStage{.markCostMicros = 0,
                           .endRun =
                               [&] {
                                   ++ended;
                                   closesAtEnd = closes;
                                   invalidationsAtEnd = backend.invalidations();
                               },
                           .prepareRun =
                               [&] {
                                   EXPECT_TRUE(resultsLeft) << "after the results";
                                   EXPECT_EQ(ended, 1);
                                   ++prepared;
                               }});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(closesAtEnd, 3) << "after the last film";
    EXPECT_EQ(invalidationsAtEnd, 0) << "before the text screen is repainted";
    EXPECT_EQ(prepared, 1) << "the next run readied once its results are left";
}

// At 1250 elements there is no film, so time is measured and a progress window stands in. The
// clock's readings serve as probes: what they recorded proves that the window was up at both ends
// of each sort.
TEST_F(BenchmarkRunTest, TimedRunsShowEachProgressWindowWhileTheirSortRuns) {
    choose(4, 0, bits({0, 13}));
    // Records film events only to show that there are none.
    FilmRecorder noFilm;
    ReadingClock clock(backend, app,
                       {{10, 15, 0, 0},   // the data's seed
                        {10, 15, 30, 75}, // Bubble Sort starts
                        {10, 16, 5, 20},  // and ends
                        {10, 59, 59, 99}, // Straight Radix Sort starts
                        {11, 0, 0, 0}});  // and ends
    runWithCheck([&] {
        EXPECT_EQ(modalTitle(), "Auswertung");
        EXPECT_EQ(backend.line(progressLine).find("Sortiere"), std::string::npos)
            << "the last progress window is gone";
        EXPECT_EQ(app.childCount(), 3U);
        EXPECT_EQ(backend.invalidations(), 0);
    });
    EXPECT_TRUE(noFilm.events.empty()) << "no film above 600 elements";
    EXPECT_EQ(elementCount, 1250);

    ASSERT_EQ(clock.readings.size(), 5U) << "the seed, then a start and an end per algorithm";
    EXPECT_EQ(clock.readings[0].views, 3U) << "no window while the data is generated";
    const std::string texts[] = {"Sortiere mit Bubble Sort...",
                                 "Sortiere mit Straight Radix Sort..."};
    for (int k = 0; k < 2; ++k) {
        // The 27 columns of the Bubble Sort text get (56 - 27) / 2 = 14 blanks on the left and the
        // remaining 15 on the right.
        const int left = (56 - textWidth(texts[k])) / 2;
        const std::string centred = std::string(static_cast<std::size_t>(left), ' ') + texts[k] +
                                    std::string(56 - left - textWidth(texts[k]), ' ');
        // Reading 0 belongs to the seed, so algorithm k has its start at 1 + 2k and its end at 2 +
        // 2k: 1 and 2, then 3 and 4.
        for (int reading : {1 + 2 * k, 2 + 2 * k}) {
            SCOPED_TRACE(texts[k] + " at reading " + std::to_string(reading));
            const ReadingClock::Reading& r = clock.readings[static_cast<std::size_t>(reading)];
            EXPECT_EQ(r.views, 4U) << "the progress window over everything";
            // Decoded first so that an index is a screen column; frame characters take several
            // bytes in UTF-8. The frame stands at 10 and 69, as the right bound 70 is exclusive.
            const std::u32string line = decodeUtf8(r.line12);
            EXPECT_EQ(encodeUtf8(line[10]), "║");
            EXPECT_EQ(encodeUtf8(line[69]), "║");
            std::string inside;
            for (int x = 12; x < 68; ++x) {
                inside += encodeUtf8(line[static_cast<std::size_t>(x)]);
            }
            EXPECT_EQ(inside, centred);
        }
    }
    // Each sort starts on the data as generated: restored before the start reading.
    EXPECT_EQ(clock.readings[1].elements, dataOf(savedElements));
    // The first sort has changed the array by then, so equality here shows that the data was
    // restored before the second start.
    EXPECT_EQ(clock.readings[3].elements, dataOf(savedElements));
    EXPECT_NE(clock.readings[2].elements, dataOf(savedElements)) << "the data needed sorting";

    const ResultBlock& block = resultBlock(4, 0);
    // From 10:15:30,75 to 10:16:05,20 is 34.45 seconds, across a full minute.
    EXPECT_EQ(block.row(1).timeText, "00:34,45");
    // From 10:59:59,99 to 11:00:00,00 is one hundredth, across a full hour.
    EXPECT_EQ(block.row(14).timeText, "00:00,01");
    for (int bit : {0, 13}) {
        const ResultRow counted = countsOnSavedData(algorithmCatalogue[bit]);
        EXPECT_EQ(block.row(bit + 1).comparisonsText, counted.comparisonsText) << bit;
        EXPECT_EQ(block.row(bit + 1).operationsText, counted.operationsText) << bit;
    }
}

TEST_F(BenchmarkRunTest, FirstRunFillsOnlyTheRowsOfItsAlgorithms) {
    choose(0, 0, bits({0, 4}));
    const std::vector<std::string> shown = runAndReadResults();
    const ResultBlock& block = resultBlock(0, 0);
    for (int r = 1; r <= resultRowCount; ++r) {
        // Bits 0 and 4 belong to rows 1 and 5; the comparison demands text there and emptiness in
        // the other rows at once.
        EXPECT_EQ(isEmpty(block.row(r)), r != 1 && r != 5) << "row " << r;
    }
    EXPECT_EQ(shown, rowTexts(block)) << "the dialog shows rows 1 to 14 of the block";
    for (int c = 0; c < countChoices; ++c) {
        for (int d = 0; d < degreeChoices; ++d) {
            if (c != 0 || d != 0) {
                EXPECT_TRUE(sameBlocks(resultBlock(c, d), ResultBlock{})) << c << " " << d;
            }
        }
    }
}

// Two runs on the same combination overlap in bit 4: its row is replaced, row 9 is added, and row
// 1 keeps its counts even though they come from the earlier data.
TEST_F(BenchmarkRunTest, SecondRunKeepsTheOtherRowsAndReplacesItsOwn) {
    choose(0, 0, bits({0, 4}));
    runAndReadResults();
    // A copy on purpose: the second run writes into the same block, and a reference would show the
    // new texts.
    const ResultBlock first = resultBlock(0, 0);

    // Without a given seed the data depends on the time of day, so another time leads to other
    // elements.
    film.clock.clock.time = {12, 0, 0, 42}; // other random data
    choose(0, 0, bits({4, 8}));
    const std::vector<std::string> shown = runAndReadResults();
    const ResultBlock& second = resultBlock(0, 0);
    EXPECT_EQ(textsOf(second.row(1)), textsOf(first.row(1))) << "not run again: kept";
    for (int bit : {4, 8}) {
        const ResultRow counted = countsOnSavedData(algorithmCatalogue[bit]);
        EXPECT_EQ(second.row(bit + 1).comparisonsText, counted.comparisonsText) << bit;
        EXPECT_EQ(second.row(bit + 1).operationsText, counted.operationsText) << bit;
    }
    for (int r = 1; r <= resultRowCount; ++r) {
        EXPECT_EQ(isEmpty(second.row(r)), r != 1 && r != 5 && r != 9) << "row " << r;
    }
    EXPECT_EQ(shown, rowTexts(second));
}

// Results are kept per pair of element count and degree. A run on degree 5 must not touch degree
// 0, and a later run on degree 0 shows its old rows next to the new one.
TEST_F(BenchmarkRunTest, OtherCombinationsKeepTheirRowsAndShowThemAgainLater) {
    choose(0, 0, bits({0}));
    runAndReadResults();
    const ResultBlock unsorted = resultBlock(0, 0);

    choose(0, 5, bits({3}));
    const std::vector<std::string> constantShown = runAndReadResults();
    EXPECT_TRUE(sameBlocks(resultBlock(0, 0), unsorted));
    EXPECT_EQ(constantShown[0], "") << "Bubble Sort never ran on constant data";
    // Index 3 * 3 = 9 is the comparisons text of bit 3.
    EXPECT_NE(constantShown[3 * 3], "") << "Shaker Sort did";

    choose(0, 0, bits({13}));
    const std::vector<std::string> laterShown = runAndReadResults();
    EXPECT_EQ(laterShown[0], unsorted.row(1).comparisonsText);
    EXPECT_EQ(laterShown[1], unsorted.row(1).operationsText);
    EXPECT_EQ(laterShown[2], "--:--,--");
    EXPECT_EQ(laterShown[3 * 3], "") << "Shaker Sort never ran on this data";
    // Not empty even for a sort without comparisons, since its count is written as "0".
    EXPECT_NE(laterShown[3 * 13], "");
    EXPECT_EQ(resultBlock(0, 5).row(4).timeText, "--:--,--");
}

TEST_F(BenchmarkRunTest, AllFourteenRunInTableOrderOnTheSameData) {
    choose(0, 0, allAlgorithms);
    std::vector<std::string> titles;
    std::vector<std::vector<std::int16_t>> startData;
    FilmWatch watch([&](const FilmEvent& event) {
        if (event.kind == FilmEvent::title) {
            titles.push_back(event.text);
            // The title event comes before the sort, so this catches the data each algorithm
            // starts from.
            startData.push_back(dataOf(elements));
        }
    });
    const std::vector<std::string> shown = runAndReadResults();
    EXPECT_EQ(titles, shownFilmTitles());
    for (std::size_t i = 0; i < startData.size(); ++i) {
        EXPECT_EQ(startData[i], dataOf(savedElements)) << "algorithm " << i;
    }
    EXPECT_NE(dataOf(elements), dataOf(savedElements)) << "the data needed sorting";
    const ResultBlock& block = resultBlock(0, 0);
    for (int bit = 0; bit < algorithmCount; ++bit) {
        const AlgorithmEntry& entry = algorithmCatalogue[bit];
        SCOPED_TRACE(entry.label);
        const ResultRow counted = countsOnSavedData(entry);
        const ResultRow& row = block.row(resultRowOf(bit));
        EXPECT_EQ(row.comparisonsText, counted.comparisonsText);
        EXPECT_EQ(row.operationsText, counted.operationsText);
        EXPECT_EQ(row.timeText, "--:--,--");
    }
    // The block has more rows than there are algorithms; rows 15 and 16 must stay unused.
    EXPECT_TRUE(isEmpty(block.row(15)));
    EXPECT_TRUE(isEmpty(block.row(16)));
    EXPECT_EQ(shown, rowTexts(block));
}

// The highest bit and the last combination used here, 5000 constant elements, test the far end of
// mask and table on a fully marked table.
TEST_F(BenchmarkRunTest, StraightRadixSortAloneChangesOnlyRowFourteen) {
    markWholeTable();
    const ResultTable before = resultTable;
    choose(6, 5, bits({13}));
    runWithCheck([&] {
        EXPECT_EQ(backend.text(4, 20 + desktopTop, 18), "Feldelemente: 5000");
        EXPECT_EQ(backend.text(4, 21 + desktopTop, 22), "  Feldstatus: konstant");
    });
    for (int c = 0; c < countChoices; ++c) {
        for (int d = 0; d < degreeChoices; ++d) {
            for (int r = 1; r <= resultRowCount; ++r) {
                const bool written = c == 6 && d == 5 && r == 14;
                // Checks both directions: the one row that was run must differ from its mark, and
                // the others must still equal theirs.
                EXPECT_EQ(textsOf(resultTable[c][d].rows[r]) == textsOf(before[c][d].rows[r]),
                          !written)
                    << c << " " << d << " " << r;
            }
        }
    }
    const ResultRow& row = resultBlock(6, 5).row(14);
    EXPECT_EQ(row.comparisonsText, "0") << "the radix sorts count no comparisons";
    EXPECT_EQ(row.timeText, "00:00,00") << "a clock that stands still";
    EXPECT_EQ(row.operationsText, countsOnSavedData(algorithmCatalogue[13]).operationsText);
}

} // namespace

// The expected data is generated directly from seed 42. Runs at two different hours must reproduce
// it, and a run without a seed must not.
TEST_F(BenchmarkRunTest, ASeedGivesEveryRunTheDataOfThatSeedWhateverTheTimeOfDay) {
    // Count index 1 stands for 100 elements, so the count has to match here for the copies to be
    // comparable.
    setElementCount(100);
    generateTestDataFromSeed(unsortedDegree, 42);
    const std::vector<std::int16_t> ofTheSeed = dataOf(savedElements);
    choose(1, unsortedDegree, bits({0}));
    for (const std::uint16_t hour : {8, 15}) {
        film.clock.clock.time = {hour, 12, 30, 45};
        runWithCheck([] {}, 42);
        EXPECT_EQ(dataOf(savedElements), ofTheSeed) << "at " << hour;
    }
    film.clock.clock.time = {9, 0, 0, 0};
    runWithCheck([] {});
    EXPECT_NE(dataOf(savedElements), ofTheSeed) << "without a seed: the time of day's";
}
