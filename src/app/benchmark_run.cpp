#include "app/benchmark_run.h"

#include "app/race_run.h"
#include "app/sort_film.h"
#include "data/elements.h"
#include "data/test_data.h"
#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "model/elapsed_time.h"
#include "model/film_settings.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/tui/application.h"
#include "platform/tui/dialog.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"
#include "ui/progress_window.h"
#include "ui/results_dialog.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const noAlgorithmMessage = "\x03Sie müssen mindestens einen Algorithmus auswählen.";
const char* const untimedText = "--:--,--";

Application& application() {
    return *Application::instance();
}

// Runs one algorithm on a fresh copy of the data and returns its time text:
// the measured time of the sort alone, or "--:--,--" when it played a film.
std::string runAlgorithm(const AlgorithmEntry& entry, const FilmStage& stage) {
    restoreElements();
    if (graphicsOn) {
        playSortFilm(entry, stage);
        return untimedText;
    }
    Dialog* progress = newProgressWindow(entry.progressText);
    application().insert(progress);
    const ClockReading start = readClock();
    entry.sortProcedure(comparisons, operations);
    const ClockReading end = readClock();
    application().destroy(progress);
    return formatElapsed(start, end);
}

// Runs the algorithms of the run one after another into their rows.
void runAlgorithms(const std::array<bool, 16>& runFlags, const FilmStage& stage) {
    for (int bit = 0; bit < algorithmCount; ++bit) {
        if (!runFlags[bit]) {
            continue;
        }
        const std::string timeText = runAlgorithm(algorithmCatalogue[bit], stage);
        writeResultRow(sortSettings.countIndex, sortSettings.degreeIndex, resultRowOf(bit),
                       std::to_string(comparisons), std::to_string(operations), timeText);
    }
}

// Races the algorithms of the run instead of playing their films one after
// another; their rows get the counts their films would have given.
void raceAlgorithms(const std::array<bool, 16>& runFlags, const FilmStage& stage) {
    std::vector<const AlgorithmEntry*> racers;
    std::vector<int> bits;
    for (int bit = 0; bit < algorithmCount; ++bit) {
        if (runFlags[bit]) {
            racers.push_back(&algorithmCatalogue[bit]);
            bits.push_back(bit);
        }
    }
    const std::vector<RaceResult> results = playRace(racers, stage);
    for (std::size_t i = 0; i < results.size(); ++i) {
        writeResultRow(sortSettings.countIndex, sortSettings.degreeIndex, resultRowOf(bits[i]),
                       std::to_string(results[i].comparisons),
                       std::to_string(results[i].operations), untimedText);
    }
}

void showResults() {
    std::unique_ptr<Dialog> results(newResultsDialog());
    const ResultBlock& block = resultBlock(sortSettings.countIndex, sortSettings.degreeIndex);
    DataRecord record;
    for (int row = 1; row <= algorithmCount; ++row) {
        record.addText(block.row(row).comparisonsText);
        record.addText(block.row(row).operationsText);
        record.addText(block.row(row).timeText);
    }
    results->setData(record);
    application().execView(results.get());
}

} // namespace

void runBenchmark(const FilmStage& stage, std::optional<std::uint32_t> seed) {
    setElementCount(elementCounts[sortSettings.countIndex]);
    setGraphicsOn(elementCount < graphicsLimit);
    if (seed) {
        generateTestDataFromSeed(sortSettings.degreeIndex, *seed);
    } else {
        generateTestData(sortSettings.degreeIndex);
    }
    if (sortSettings.algorithmMask == 0) {
        application().messageBox(noAlgorithmMessage, 40, 9);
        return;
    }
    std::array<bool, 16> runFlags{};
    for (int k = 0; k < 16; ++k) {
        runFlags[k] = (sortSettings.algorithmMask >> k & 1) != 0;
    }
    // No events are read until the results dialog: what is typed meanwhile
    // waits for it, but only as much as a keyboard buffer holds.
    application().beginTypeAhead();
    const bool race =
        graphicsOn && filmSettings.race && std::count(runFlags.begin(), runFlags.end(), true) > 1;
    if (race) {
        raceAlgorithms(runFlags, stage);
    } else {
        runAlgorithms(runFlags, stage);
    }
    // The films of the run shared one window, which closes now.
    if (stage.endRun) {
        stage.endRun();
    }
    if (graphicsOn) {
        application().redraw();
        application().showMouse();
    }
    application().endTypeAhead();
    showResults();
    if (stage.prepareRun) {
        stage.prepareRun();
    }
}
