// Film keys never change what a sort does: the same counts, the same data,
// the same film events and the same final picture with and without them.

#include "data/elements.h"
#include "data/test_data.h"
#include "platform/film/film.h"
#include "screen/film_observer.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "sort_run_checks.h"
#include "sorts/counters.h"
#include "sorts/sort_catalogue.h"
#include "support/fake_clock.h"
#include "support/film_recorder.h"
#include "support/headless_film.h"
#include "support/scripted_film.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using gfx::FilmCommand;

struct FilmOutcome {
    SortCounts counts;
    std::vector<std::int16_t> data;
    std::vector<FilmEvent> events;
    std::vector<int> picture;
};

// The film of the sort on data generated at a fixed time, with the program's
// counters as the film's counts.
FilmOutcome playFilm(const SortEntry& sort, int count, FakeClock& clock, gfx::Film& film,
                     TestFilmHost& host) {
    clock.time = {10, 20, 30, 40};
    loadDegree(count, 0);
    host.countsOf = [] { return gfx::FilmCounts{comparisons, operations}; };
    const SortFilmBinding bound(film);
    const bool graphicsBefore = graphicsOn;
    setGraphicsOn(true);
    FilmRecorder recorder;
    sort.procedure(comparisons, operations);
    setGraphicsOn(graphicsBefore);
    const auto& pixels = film.frameBuffer().pixels();
    return {
        {comparisons, operations}, currentData(), recorder.events, {pixels.begin(), pixels.end()}};
}

FilmOutcome playWithoutKeys(const SortEntry& sort, int count) {
    HeadlessFilm film;
    return playFilm(sort, count, film.clock.clock, film.film, film.host);
}

TEST(FilmControlsOnSorts, CountsDataEventsAndPictureAreTheSameWithAndWithoutFilmKeys) {
    for (const SortEntry& sort : sortCatalogue) {
        for (const int count : {50, 600}) {
            SCOPED_TRACE(std::string(sort.name) + ", " + std::to_string(count));
            const FilmOutcome plain = playWithoutKeys(sort, count);
            ScriptedFilm scripted(4000); // keys come in during waits too
            // and, as in the program, while it pays its drawing cost
            scripted.film.setMarkCostMicros(gfx::defaultMarkCostMicros);
            ScopedFakeClock fake;
            scripted.script.at(3, FilmCommand::pauseResume)
                .then(FilmCommand::stepBack, 3)
                .then(FilmCommand::faster, 2)
                .then(FilmCommand::stepForward, 5)
                .then(FilmCommand::stepBack)
                .then(FilmCommand::slower, 3)
                .then(FilmCommand::pauseResume)
                .then(FilmCommand::stepForward) // the next sleep while the film runs: a hold
                .then(FilmCommand::stepBack)
                .then(FilmCommand::pauseResume);
            const FilmOutcome keyed =
                playFilm(sort, count, fake.clock, scripted.film, scripted.host);
            EXPECT_TRUE(scripted.script.done());
            EXPECT_GT(scripted.record.heldSleeps, 10);
            EXPECT_EQ(keyed.counts, plain.counts);
            EXPECT_EQ(keyed.data, plain.data);
            EXPECT_TRUE(keyed.events == plain.events) << "the film events differ";
            EXPECT_TRUE(keyed.picture == plain.picture) << "the final pictures differ";
        }
    }
}

// The film events reported before each hold of the film.
struct HoldWitness {
    std::vector<std::size_t> eventsAtHold;
    std::int64_t lastStep = -1;

    void look(const FilmRecorder& recorder, const gfx::Film& film) {
        const std::int64_t step = film.view().step;
        if (film.holding() && step != lastStep) {
            eventsAtHold.push_back(recorder.events.size());
            lastStep = step;
        }
    }
};

TEST(FilmControlsOnSorts, AStepForwardShowsExactlyTheNextExchangeWaitedForOrNot) {
    // Selection Sort pauses after showSwap's own wait: both waits end one step.
    const struct {
        const char* name;
        SortProcedure sort;
        int count;
    } cases[] = {
        {"Bubble Sort, 50", bubbleSort, 50},
        {"Bubble Sort, 600", bubbleSort, 600},
        {"Selection Sort, 50", selectionSort, 50},
    };
    for (const auto& [name, sort, count] : cases) {
        SCOPED_TRACE(name);
        ScopedFakeClock fake;
        ScriptedFilm scripted;
        scripted.film.setMarkCostMicros(gfx::defaultMarkCostMicros); // keys come in at its sleeps
        const SortFilmBinding bound(scripted.film);
        fake.clock.time = {10, 20, 30, 40};
        loadDegree(count, 1); // reversed: Bubble Sort exchanges at every comparison
        const bool graphicsBefore = graphicsOn;
        setGraphicsOn(true);
        FilmRecorder recorder;
        HoldWitness witness;
        scripted.record.onSleep = [&] { witness.look(recorder, scripted.film); };
        scripted.script.at(5, FilmCommand::pauseResume)
            .then(FilmCommand::stepForward, 2)
            .then(FilmCommand::pauseResume);
        std::int32_t comparisons = 0;
        std::int32_t operations = 0;
        sort(comparisons, operations);
        setGraphicsOn(graphicsBefore);
        ASSERT_EQ(witness.eventsAtHold.size(), 3u);
        for (std::size_t hold = 1; hold < 3; ++hold) {
            const std::vector<FilmEvent> step(
                recorder.events.begin() + static_cast<long>(witness.eventsAtHold[hold - 1]),
                recorder.events.begin() + static_cast<long>(witness.eventsAtHold[hold]));
            ASSERT_FALSE(step.empty());
            EXPECT_EQ(eventsOfKind(step, FilmEvent::swap).size(), 1u);
            if (count == 50) {
                EXPECT_EQ(step.back().kind, FilmEvent::delay) << "the step ends at a wait";
            }
        }
    }
}

} // namespace
