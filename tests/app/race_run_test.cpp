/*
 * Races several sorting algorithms through runBenchmark and checks both what the race shows and
 * what reaches the results dialog. Two channels feed a run: keys for the race come from
 * watch.keysAt, which sees the latest view and the number shown so far, while the dialog
 * afterwards is served by the script queued on the backend. Each test sets the algorithm mask,
 * installs its keys through endAtTheRanking and only then calls runAndReadResults. The key
 * callbacks act as small state machines driven by new views.
 */
#include "app/benchmark_run.h"
#include "data/elements.h"
#include "model/algorithm_catalogue.h"
#include "model/film_settings.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/tui/application.h"
#include "platform/tui/dialog.h"
#include "screen/sort_screen.h"
#include "support/fake_clock.h"
#include "support/memory_backend.h"
#include "support/program_records.h"
#include "support/view_watching_device.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using gfx::KeyCode;
using gfx::KeyPress;

const KeyPress enterKey{KeyCode::enter, 0, false};

// Builds an algorithm mask from bit numbers: {0, 4, 9} gives 1 + 16 + 512 = 529.
std::uint16_t bits(std::initializer_list<int> selected) {
    std::uint16_t mask = 0;
    for (int bit : selected) {
        mask = static_cast<std::uint16_t>(mask | 1U << bit);
    }
    return mask;
}

// Searches line by line, so a text that wraps onto the next line is not found.
bool shows(const gfx::CellGrid& cells, const std::u32string& text) {
    for (int line = 0; line < cells.size().lines; ++line) {
        if (lineOf(cells, line).find(text) != std::u32string::npos) {
            return true;
        }
    }
    return false;
}

// The tick the view's status shows, -1 for none.
int tickOf(const gfx::CellGrid& cells) {
    const std::u32string status = lineOf(cells, 0);
    const std::size_t at = status.find(U"Takt ");
    if (at == std::u32string::npos) {
        return -1;
    }
    int tick = 0;
    // "Takt " is five characters long, so the digits start at at + 5; "Takt 200" yields 200, and a
    // label without digits yields 0, not -1.
    for (std::size_t i = at + 5; i < status.size() && status[i] >= U'0' && status[i] <= U'9'; ++i) {
        tick = tick * 10 + static_cast<int>(status[i] - U'0');
    }
    return tick;
}

bool sameCells(const gfx::CellGrid& a, const gfx::CellGrid& b) {
    // Sizes must agree first, or the loop could read cells that b does not have.
    if (a.size() != b.size()) {
        return false;
    }
    for (int line = 0; line < a.size().lines; ++line) {
        for (int column = 0; column < a.size().columns; ++column) {
            if (!(a.at(column, line) == b.at(column, line))) {
                return false;
            }
        }
    }
    return true;
}

// A run with --race on the fake clock, its films on a device that offers a
// terminal's cells for their view and types what the test's watch asks for.
struct RaceRunTest : ::testing::Test {
    ScopedProgramRecords records;
    ScopedFakeClock clock;
    MemoryBackend backend;
    Application app{backend};
    ViewWatch watch;

    RaceRunTest() {
        app.init();
        clearResultTable();
        // The reset comes before the assignments below, which it would otherwise overwrite; the
        // algorithm mask is left to each test.
        resetSortSettings();
        filmSettings.race = true;
        sortSettings.countIndex = 0; // 50 elements
        sortSettings.degreeIndex = 0;
    }

    // Ends the race with Enter once its ranking shows, after the test's own keys.
    void endAtTheRanking(std::function<std::vector<KeyPress>(const ViewWatch&)> keys = {}) {
        // The lambda is mutable because it keeps its own ended flag: Enter is typed once, however
        // often it is asked while the ranking stays up. The test's keys take precedence, and the
        // ranking is looked for only when they return nothing.
        watch.keysAt = [keys = std::move(keys), ended = false](const ViewWatch& seen) mutable {
            if (keys) {
                std::vector<KeyPress> typed = keys(seen);
                if (!typed.empty()) {
                    return typed;
                }
            }
            if (!ended && seen.shown > 0 && shows(seen.last, U"Ziel")) {
                ended = true;
                return std::vector<KeyPress>{enterKey};
            }
            return std::vector<KeyPress>{};
        };
    }

    // Runs it; the results dialog's texts, or none if no results dialog
    // came first.
    std::vector<std::string> runAndReadResults() {
        std::vector<std::string> texts;
        // Queued before the run starts, because runBenchmark returns only after the results dialog
        // has been closed; the callback reads the open dialog, then Esc closes it.
        backend
            .then([&] {
                const Dialog* dialog = app.modalView();
                if (dialog != nullptr && dialog->title() == "Auswertung") {
                    DataRecord record;
                    dialog->getData(record);
                    while (!record.atEnd()) {
                        texts.push_back(record.readText());
                    }
                }
            })
            .press(Key::escape);
        runBenchmark(FilmStage{.openDevice = viewWatchingDevices(watch), .markCostMicros = 0});
        return texts;
    }

    // The counts of the algorithm's own film on the run's data.
    static std::pair<std::string, std::string> countsAlone(int bit) {
        // Sorting changes the elements, so they are restored before every count. The counts start
        // at -1 so that one never written would stand out from a real zero.
        restoreElements();
        std::int32_t c = -1;
        std::int32_t o = -1;
        setGraphicsOn(false);
        algorithmCatalogue[bit].sortProcedure(c, o);
        return {std::to_string(c), std::to_string(o)};
    }
};

TEST_F(RaceRunTest, ARaceEndsWithItsRankingAndTheResultsOfTheFilmsOneAfterAnother) {
    sortSettings.algorithmMask = bits({0, 4, 9});
    endAtTheRanking();
    const std::vector<std::string> shown = runAndReadResults();
    // 14 algorithms with three texts each make 42.
    ASSERT_EQ(shown.size(), 42u) << "the results dialog came right after the race";
    // Either fast algorithm may win; Bubble Sort comes last with 50 * 49 / 2 = 1225 comparisons.
    EXPECT_TRUE(shows(watch.last, U"1. Heap Sort (bottom up)") ||
                shows(watch.last, U"1. Quick Sort (rekursiv)"));
    EXPECT_TRUE(shows(watch.last, U"3. Bubble Sort: Vergleiche 1225"));
    EXPECT_TRUE(shows(watch.last, U"Enter, Leertaste oder Esc: weiter zur Auswertung"));
    for (int bit = 0; bit < algorithmCount; ++bit) {
        // Three texts belong to each algorithm: comparisons, operations, time. Bit 4 therefore
        // starts at index 12.
        const auto i = static_cast<std::size_t>(bit) * 3;
        SCOPED_TRACE(algorithmCatalogue[bit].label);
        if (bit == 0 || bit == 4 || bit == 9) {
            const auto [comparisonsAlone, operationsAlone] = countsAlone(bit);
            EXPECT_EQ(shown[i], comparisonsAlone);
            EXPECT_EQ(shown[i + 1], operationsAlone);
            EXPECT_EQ(shown[i + 2], "--:--,--");
        } else {
            EXPECT_EQ(shown[i], "");
        }
    }
}

TEST_F(RaceRunTest, SteppingBackAndForwardShowsEveryTickAsItWas) {
    sortSettings.algorithmMask = bits({0, 4, 9, 11});
    constexpr int steps = 20;
    std::map<int, gfx::CellGrid> live; // the views as the race first showed them
    std::map<int, gfx::CellGrid> back;
    std::vector<int> forward;
    // 0 records the live views, 1 waits for the pause to show, 2 steps back, 3 steps forward, 4
    // lets the race run on to its ranking.
    int phase = 0;
    int shownBefore = 0;
    int heldAt = -1;
    endAtTheRanking([&](const ViewWatch& seen) -> std::vector<KeyPress> {
        // True only when a view has appeared since the previous call; without this, one view could
        // be answered with several keys.
        const bool newView = seen.shown != std::exchange(shownBefore, seen.shown);
        const int tick = seen.shown > 0 ? tickOf(seen.last) : -1;
        if (phase == 0 && newView) {
            live.emplace(tick, seen.last);
            if (tick >= 200) {
                phase = 1;
                return {{KeyCode::character, U'p', false}};
            }
        } else if (phase == 1 && newView && shows(seen.last, U"Pause")) {
            // Taken from the paused view, since the race may have moved on after the tick at which
            // p was typed.
            heldAt = tick;
            back.emplace(tick, seen.last);
            phase = 2;
            return {{KeyCode::left, 0, false}};
        } else if (phase == 2 && newView) {
            back.emplace(tick, seen.last);
            // back also holds the paused view, so twenty steps make 21 entries: held at 200, it
            // covers 180 to 200, and going forward covers 181 to 200.
            if (static_cast<int>(back.size()) <= steps) {
                return {{KeyCode::left, 0, false}};
            }
            phase = 3;
            return {{KeyCode::right, 0, false}};
        } else if (phase == 3 && newView) {
            forward.push_back(tick);
            EXPECT_TRUE(back.count(tick) == 1 && sameCells(back.at(tick), seen.last))
                << "tick " << tick << " forward again";
            if (static_cast<int>(forward.size()) < steps) {
                return {{KeyCode::right, 0, false}};
            }
            phase = 4;
            return {{KeyCode::character, U'p', false}};
        }
        return {};
    });
    ASSERT_EQ(runAndReadResults().size(), 42u);
    ASSERT_GE(heldAt, 200);
    ASSERT_EQ(static_cast<int>(back.size()), steps + 1);
    // The map is ordered by tick, so begin() is the earliest one reached; a step that skipped a
    // tick would put it below heldAt - steps.
    EXPECT_EQ(back.begin()->first, heldAt - steps) << "one tick a step back";
    EXPECT_EQ(forward.back(), heldAt);
    EXPECT_FALSE(sameCells(back.begin()->second, back.at(heldAt))) << "the panes moved meanwhile";
    for (const auto& [tick, cells] : back) {
        // Not every tick need have had a live view, so only those recorded are compared.
        if (live.count(tick) == 1) {
            // The live view said nothing of a pause.
            for (int line = 1; line < cells.size().lines; ++line) {
                EXPECT_EQ(lineOf(cells, line), lineOf(live.at(tick), line)) << tick;
            }
        }
    }
}

TEST_F(RaceRunTest, LChoosesThePaneWhoseStepsShowAndZSwitchesThePace) {
    sortSettings.algorithmMask = bits({0, 4});
    std::vector<bool> codeOfPane;
    std::vector<std::u32string> statuses;
    int typed = 0;
    int shownBefore = 0;
    endAtTheRanking([&](const ViewWatch& seen) -> std::vector<KeyPress> {
        const bool newView = seen.shown != std::exchange(shownBefore, seen.shown);
        // Starts at the third view and stops after four keys: l, l, l, z.
        if (!newView || seen.shown < 3 || typed >= 4) {
            return {};
        }
        // Status and code are recorded before the key is typed, so each entry shows the effect of
        // the previous key, and the first shows the state before any.
        statuses.push_back(lineOf(seen.last, 0));
        codeOfPane.push_back(shows(seen.last, U"vertausche a[j-1] und a[j]"));
        ++typed;
        return {{KeyCode::character, typed == 4 ? U'z' : U'l', false}};
    });
    ASSERT_EQ(runAndReadResults().size(), 42u) << "counts as ever";
    ASSERT_EQ(codeOfPane.size(), 4u);
    EXPECT_EQ(codeOfPane, (std::vector<bool>{false, true, false, false}))
        << "none, Bubble Sort's steps, Quick Sort's, none again";
    // Entry 3 was recorded just before z was typed and still names the old pace; the last view
    // shows the new one.
    EXPECT_NE(statuses[3].find(U"nach Zählern"), std::u32string::npos);
    EXPECT_NE(lineOf(watch.last, 0).find(U"nach Filmen"), std::u32string::npos);
    EXPECT_EQ(filmSettings.racePace, RacePace::film) << "it stays for the next race";
}

} // namespace
