// The sound of a film changes nothing of it: for every sort, a film with
// sound on shows the same display operations, waits, sleeps, final picture
// and counts as with sound off, and asks for tones all the while.

#include "data/elements.h"
#include "data/test_data.h"
#include "platform/film/film.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "sorts/sort_catalogue.h"
#include "support/fake_clock.h"
#include "support/film_recorder.h"
#include "support/scripted_film.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct FilmRun {
    std::vector<FilmEvent> events;
    std::vector<std::int64_t> sleeps;
    std::vector<std::uint8_t> picture;
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    std::size_t tones = 0;
};

// The film of the sort on unsorted data, with sound on or off at its start
// and the key T pressed at the steps given.
FilmRun film(const SortEntry& sort, int count, bool sound, std::vector<int> soundKeySteps = {}) {
    ScopedFakeClock fake;
    fake.clock.time = {10, 11, 12, 13}; // the same random data every time
    ScriptedFilm scripted;
    scripted.film.setSoundOn(sound);
    const SortFilmBinding bound(scripted.film);
    for (const int step : soundKeySteps) {
        scripted.script.at(step, gfx::FilmCommand::toggleSound);
    }
    FilmRecorder recorder;
    setGraphicsOn(true);
    setElementCount(static_cast<std::int16_t>(count));
    generateTestData(0);
    FilmRun run;
    scripted.record.onSleep = [&run, &scripted] {
        const auto& pixels = scripted.film.frameBuffer().pixels();
        run.picture.assign(pixels.begin(), pixels.end());
    };
    sort.procedure(run.comparisons, run.operations);
    setGraphicsOn(false);
    run.events = recorder.events;
    run.sleeps = fake.clock.sleeps;
    run.tones = scripted.record.tones.size();
    return run;
}

class FilmSound : public testing::TestWithParam<int> {};

TEST_P(FilmSound, ChangesNothingOfTheFilm) {
    const SortEntry& sort = sortCatalogue[GetParam()];
    for (int count : {50, 600}) {
        SCOPED_TRACE(count);
        const FilmRun silent = film(sort, count, false);
        const FilmRun sounding = film(sort, count, true);
        EXPECT_EQ(silent.tones, 0u);
        EXPECT_GT(sounding.tones, 0u);
        EXPECT_EQ(sounding.comparisons, silent.comparisons);
        EXPECT_EQ(sounding.operations, silent.operations);
        EXPECT_TRUE(sounding.events == silent.events) << "display operations and waits";
        EXPECT_EQ(sounding.sleeps, silent.sleeps);
        EXPECT_TRUE(sounding.picture == silent.picture) << "the last picture shown";
    }
}

TEST_P(FilmSound, TheSoundKeyChangesNothingOfTheFilmButItsSound) {
    const SortEntry& sort = sortCatalogue[GetParam()];
    const FilmRun silent = film(sort, 50, false);
    const FilmRun keyed = film(sort, 50, false, {5, 40, 80});
    const FilmRun sounding = film(sort, 50, true);
    EXPECT_GT(keyed.tones, 0u);
    EXPECT_LT(keyed.tones, sounding.tones) << "silent before step 5 and from step 40 to 80";
    EXPECT_EQ(keyed.comparisons, silent.comparisons);
    EXPECT_EQ(keyed.operations, silent.operations);
    EXPECT_TRUE(keyed.events == silent.events) << "display operations and waits";
    EXPECT_EQ(keyed.sleeps, silent.sleeps);
    EXPECT_TRUE(keyed.picture == silent.picture) << "the last picture shown";
}

INSTANTIATE_TEST_SUITE_P(EverySort, FilmSound, ::testing::Range(0, algorithmCount));

} // namespace
