/*
 * Plays a small film on a scripted device, sends it key commands at chosen steps, and checks what
 * it holds, shows and sleeps. A test sets record.onSleep and fills the script before it plays the
 * film, because the film then runs to its end in one call, on the fake clock. Expected times come
 * from playPlain(), the same film without keys, so a hold shows up as a number of extra held
 * slices. The two fixtures differ in their slice: with 0 a key takes effect at the end of a step,
 * with 4 ms also inside a wait.
 */
#include "platform/film/film.h"
#include "support/fake_clock.h"
#include "support/scripted_film.h"
#include "support/test_film_host.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using gfx::FilmCommand;

// A small film of its own: step k draws k pixels and then waits; every
// fifth step ends at a marked step instead, every seventh at a 0 ms wait.
// It counts its steps as a sort counts its work.
struct ToyFilm {
    // The waits asked for add up to 1280 ms: of the 40 steps 8 are marked (35 too, as the test for
    // 5 comes first), 4 wait 0 ms (7, 14, 21, 28), and 28 wait 10 ms, followed by the final 1000
    // ms.
    static constexpr int steps = 40;
    int progress = 0; // the step being drawn
    gfx::FilmCounts counts{};

    void play(gfx::Film& film) {
        film.enterGraphicsMode();
        for (int k = 1; k <= steps; ++k) {
            progress = k;
            for (int i = 0; i < k; ++i) {
                film.putPixel(10 + 3 * k, 20 + i, k % 14 + 1);
            }
            // The counts are set before the step's end, so that what the film reads there belongs
            // to step k: at step 12 they are 12 and 144.
            counts = {k, k * k};
            if (k % 5 == 0) {
                film.markStep();
            } else {
                film.delay(k % 7 == 0 ? 0 : 10);
            }
        }
        film.delay(1000);
        film.leaveGraphicsMode();
    }
};

std::vector<int> pixelsOf(const gfx::FrameBuffer& buffer) {
    return {buffer.pixels().begin(), buffer.pixels().end()};
}

// The toy film on a scripted device with the fake clock, its counts as the
// film's status source.
class FilmControlsTest : public testing::Test {
  protected:
    // The callback reads this fixture's toy at the time of the call, so the film sees the counts
    // of the step being played.
    explicit FilmControlsTest(std::int64_t sliceMicros = 0) : scripted(sliceMicros) {
        scripted.host.countsOf = [this] { return toy.counts; };
        scripted.host.statusOf = stepStatus;
    }

    // The step as the status's first item, "held" after it while the film is held.
    static gfx::FilmStatus stepStatus(const gfx::FilmView& view) {
        gfx::FilmStatus status;
        status.items = {{std::to_string(view.step)}};
        if (view.paused) {
            status.items.push_back({"held"});
        }
        return status;
    }

    // The film without keys on a fake clock of its own.
    struct Plain {
        std::int64_t micros = 0;
        std::vector<std::int64_t> sleeps;
        std::vector<int> picture;
        gfx::FilmCounts counts{};
    };
    // The second clock is installed only for this scope, so the reference run does not advance the
    // fixture's own fake clock or add to its sleeps. It can therefore be called before the
    // scripted film is played, and the result compared with fake.clock directly.
    static Plain playPlain() {
        FakeClock plainClock;
        const ScopedClock installed(plainClock);
        ToyFilm toy;
        TestFilmHost host;
        host.countsOf = [&toy] { return toy.counts; };
        gfx::Film headless(host, {});
        // Marked steps must take no time, or the reference length would include more than the
        // waits.
        headless.setMarkCostMicros(0);
        toy.play(headless);
        return {plainClock.micros, plainClock.sleeps, pixelsOf(headless.frameBuffer()), toy.counts};
    }
    static std::int64_t plainLength() { return playPlain().micros; }

    // The toy film on the scripted film.
    void play() { toy.play(scripted.film); }
    const gfx::FrameBuffer& picture() const { return scripted.film.frameBuffer(); }
    gfx::FilmView filmView() const { return scripted.film.view(); }
    bool isHeld() const { return scripted.film.holding(); }

    // The order matters: the fake clock is in place before the film is built, and toy, which the
    // film's host refers to, is destroyed after it.
    ScopedFakeClock fake;
    ToyFilm toy;
    ScriptedFilm scripted;
};

TEST_F(FilmControlsTest, PauseHoldsThePictureAndStopsTheFilmsClock) {
    const std::int64_t plain = plainLength();
    std::vector<int> held;
    int drawnWhenHeld = -1;
    scripted.record.onSleep = [&] {
        if (!isHeld()) {
            return;
        }
        // The first held slice sets the reference; each later one must find the same picture and
        // no further drawing.
        if (held.empty()) {
            held = pixelsOf(picture());
            drawnWhenHeld = scripted.record.drawnCalls;
        }
        EXPECT_EQ(pixelsOf(picture()), held);
        EXPECT_EQ(scripted.record.drawnCalls, drawnWhenHeld);
        EXPECT_EQ(toy.progress, 12) << "held at the end of the step after the key";
    };
    // The key arrives in the wait of step 11, the film plays on and holds at the end of step 12.
    // The second key comes 25 held slices after the first one, which makes 26 in all.
    scripted.script.at(11, FilmCommand::pauseResume).after(25, FilmCommand::pauseResume);
    play();
    EXPECT_TRUE(scripted.script.done());
    EXPECT_EQ(scripted.record.heldSleeps, 26);
    EXPECT_EQ(fake.clock.micros, plain + 26 * gfx::heldSliceMicros)
        << "the rest of the film took as long as without the pause";
}

TEST_F(FilmControlsTest, AStepForwardRunsTheFilmToExactlyTheEndOfItsNextStep) {
    std::vector<int> progressAtHold;
    std::vector<std::int64_t> clockAtHold;
    scripted.record.onSleep = [&] {
        // Several held slices at the same step count as one hold, so only a change of step is
        // recorded.
        if (isHeld() && (progressAtHold.empty() || progressAtHold.back() != toy.progress)) {
            progressAtHold.push_back(toy.progress);
            clockAtHold.push_back(fake.clock.micros);
            EXPECT_EQ(filmView().step, toy.progress);
            EXPECT_EQ(filmView().counts, toy.counts);
        }
    };
    // Steps 14, 15 and 16 end at a 0 ms wait, a marked step and a 10 ms wait.
    scripted.script.at(12, FilmCommand::pauseResume)
        .then(FilmCommand::stepForward, 3)
        .then(FilmCommand::pauseResume);
    play();
    EXPECT_EQ(progressAtHold, (std::vector<int>{13, 14, 15, 16}));
    // The clock moves by a single held slice from one hold to the next, so neither the 10 ms wait
    // left at step 13 nor anything in between may be slept.
    for (std::size_t i = 1; i < clockAtHold.size(); ++i) {
        EXPECT_EQ(clockAtHold[i] - clockAtHold[i - 1], gfx::heldSliceMicros)
            << "a single step does not wait out the rest of the wait it leaves";
    }
}

TEST_F(FilmControlsTest, StepsBackShowEachEarlierStepAndStepsForwardComeBackToTheSamePicture) {
    // Every picture and count the film showed at a sleep, live or held.
    std::vector<std::vector<int>> pictureAtStep(ToyFilm::steps + 2);
    // The step number is used as the index. It runs from 0, before the first step, to 40, so 41
    // entries would be enough.
    std::vector<gfx::FilmCounts> countsAtStep(ToyFilm::steps + 2);
    std::vector<std::int64_t> heldSteps;
    scripted.record.onSleep = [&] {
        const gfx::FilmView view = filmView();
        const auto step = static_cast<std::size_t>(view.step);
        if (isHeld() && (heldSteps.empty() || heldSteps.back() != view.step)) {
            heldSteps.push_back(view.step);
        }
        // An empty entry means the step has not been seen yet, since a stored picture has pixels.
        // A step at which the live film did not sleep is first stored on the way back and then
        // compared on the way forward.
        if (pictureAtStep[step].empty()) {
            pictureAtStep[step] = pixelsOf(picture());
            countsAtStep[step] = view.counts;
            return;
        }
        EXPECT_EQ(pixelsOf(picture()), pictureAtStep[step]) << "step " << step;
        EXPECT_EQ(view.counts, countsAtStep[step]) << "step " << step;
    };
    // Steps 22 to 31 end in waits of 10 ms, so the live film slept at each,
    // but for 25 (a marked step) and 28 (a wait of 0 ms).
    scripted.script.at(31, FilmCommand::pauseResume)
        .then(FilmCommand::stepBack, 10)
        .then(FilmCommand::stepForward, 10)
        .then(FilmCommand::pauseResume);
    play();
    EXPECT_TRUE(scripted.script.done());
    // The key at step 31 holds the film at 32; ten steps back reach 22 and ten forward return to
    // 32, giving 21 holds.
    std::vector<std::int64_t> expected{32};
    for (std::int64_t step = 31; step >= 22; --step) {
        expected.push_back(step);
    }
    for (std::int64_t step = 23; step <= 32; ++step) {
        expected.push_back(step);
    }
    EXPECT_EQ(heldSteps, expected);
}

TEST_F(FilmControlsTest, AWaitRightAfterAWaitEndsNoStepAndASingleStepPlaysThroughIt) {
    // Every step draws, then waits twice, as a sort that pauses after
    // showSwap's own wait.
    const auto playTwoWaits = [this] {
        gfx::Film& film = scripted.film;
        film.enterGraphicsMode();
        for (int k = 1; k <= 10; ++k) {
            film.putPixel(k, 5, 12);
            film.delay(10);
            film.delay(20);
        }
        film.leaveGraphicsMode();
    };
    std::vector<std::int64_t> heldSteps;
    std::vector<int> heldPixels;
    scripted.record.onSleep = [&] {
        const std::int64_t step = filmView().step;
        if (isHeld() && (heldSteps.empty() || heldSteps.back() != step)) {
            heldSteps.push_back(step);
            // Step k draws pixel k, so the pixel after the held step must still be blank. After
            // the step back from 5 to 4 this also shows that pixel 5 was undone.
            heldPixels.push_back(scripted.film.pixel(static_cast<int>(step) + 1, 5));
        }
    };
    // The pause holds at 3, not 4: the key arrives in the first wait of step 3, and the second
    // wait follows with nothing drawn in between. Each step forward then passes the remaining
    // wait, draws one pixel and holds at the wait after it.
    scripted.script.at(3, FilmCommand::pauseResume)
        .then(FilmCommand::stepForward, 2)
        .then(FilmCommand::stepBack)
        .then(FilmCommand::pauseResume);
    playTwoWaits();
    EXPECT_TRUE(scripted.script.done());
    EXPECT_EQ(heldSteps, (std::vector<std::int64_t>{3, 4, 5, 4}));
    EXPECT_EQ(heldPixels, (std::vector<int>{0, 0, 0, 0})) << "each held before the next pixel";
    EXPECT_EQ(filmView().step, 0) << "graphics mode left";
}

TEST_F(FilmControlsTest, StepsPressedTogetherPlayOneStepEachThroughWaitsThatEndNoStep) {
    const auto playTwoWaits = [this] {
        gfx::Film& film = scripted.film;
        film.enterGraphicsMode();
        for (int k = 1; k <= 12; ++k) {
            film.putPixel(k, 5, 12);
            film.delay(10);
            film.delay(20);
        }
        film.leaveGraphicsMode();
    };
    std::vector<std::int64_t> heldSteps;
    scripted.record.onSleep = [&] {
        const std::int64_t step = filmView().step;
        if (isHeld() && (heldSteps.empty() || heldSteps.back() != step)) {
            heldSteps.push_back(step);
        }
    };
    // The pause and five steps in one burst, as from a held-down key.
    scripted.script.at(3, FilmCommand::pauseResume)
        .at(3, FilmCommand::stepForward, 5)
        .then(FilmCommand::pauseResume);
    playTwoWaits();
    EXPECT_TRUE(scripted.script.done());
    // 3 + 5 = 8: the five steps are played without a hold in between, and the second wait of each
    // step uses up none of them.
    EXPECT_EQ(heldSteps, (std::vector<std::int64_t>{8}));
}

TEST_F(FilmControlsTest, AStepBackBeyondTheFirstStepIsRefusedWithANotice) {
    std::vector<gfx::FilmView> heldViews;
    scripted.record.onSleep = [&] {
        if (isHeld()) {
            heldViews.push_back(filmView());
        }
    };
    // The film holds at step 3, and each key then gives one held view: 2, 1, 1 with the notice,
    // faster, the notice again, and 2. The checks below index the views in this order, starting
    // after the first hold.
    scripted.script.at(2, FilmCommand::pauseResume)
        .then(FilmCommand::stepBack, 3)
        .then(FilmCommand::faster)
        .then(FilmCommand::stepBack)
        .then(FilmCommand::stepForward)
        .then(FilmCommand::pauseResume);
    play();
    ASSERT_GE(heldViews.size(), 7u);
    EXPECT_EQ(heldViews[1].step, 2);
    EXPECT_EQ(heldViews[2].step, 1);
    EXPECT_EQ(heldViews[3].step, 1);
    EXPECT_EQ(heldViews[3].notice, gfx::FilmNotice::oldestStep);
    EXPECT_EQ(heldViews[4].speed, 1);
    EXPECT_EQ(heldViews[4].notice, gfx::FilmNotice::none) << "any next key clears the notice";
    EXPECT_EQ(heldViews[5].notice, gfx::FilmNotice::oldestStep);
    EXPECT_EQ(heldViews[6].step, 2);
    EXPECT_EQ(heldViews[6].notice, gfx::FilmNotice::none);
}

TEST_F(FilmControlsTest, ResumingAfterStepsBackGoesOnFromTheLiveStep) {
    const Plain plain = playPlain();
    // No pause comes first: a step back pressed while the film runs must hold it by itself, since
    // the last key would otherwise pause the film instead of resuming it.
    scripted.script.at(8, FilmCommand::stepBack)
        .then(FilmCommand::stepBack, 4)
        .then(FilmCommand::pauseResume);
    play();
    EXPECT_TRUE(scripted.script.done());
    EXPECT_EQ(pixelsOf(picture()), plain.picture);
    EXPECT_EQ(toy.counts, plain.counts);
}

TEST_F(FilmControlsTest, SpeedDividesEveryRequestedSleep) {
    const Plain plain = playPlain();
    // Each press doubles or halves the speed, up to a factor of 16 either way, so five presses
    // give 16 and not 32. A 10 ms wait becomes 2.5 ms at x4, 0.625 ms at x16 and 160 ms at x1/16.
    const struct {
        const char* name;
        FilmCommand key;
        int presses;
        std::int64_t times;
        std::int64_t over;
    } cases[] = {
        {"x4", FilmCommand::faster, 2, 1, 4},
        {"x16, the fastest", FilmCommand::faster, 5, 1, 16},
        {"x1/16, the slowest", FilmCommand::slower, 4, 16, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.clock.sleeps.clear();
        scripted.script.at(0, c.key, c.presses);
        play();
        // The cases share one film, so the speed has to go back to normal before the next case
        // presses its keys.
        scripted.film.setSpeed(0);
        ASSERT_EQ(fake.clock.sleeps.size(), plain.sleeps.size());
        for (std::size_t i = 0; i < plain.sleeps.size(); ++i) {
            EXPECT_EQ(fake.clock.sleeps[i], plain.sleeps[i] * c.times / c.over) << i;
        }
    }
}

TEST_F(FilmControlsTest, TheStatusChangesAtMostOnceAFrameAndShowsTheHeldStep) {
    // The pause pressed at step 24 holds at 25, and the step back then shows 24, which gives the
    // two held statuses expected below.
    scripted.script.at(24, FilmCommand::pauseResume)
        .after(2, FilmCommand::stepBack)
        .after(3, FilmCommand::pauseResume);
    play();
    const auto& statuses = scripted.record.statuses;
    ASSERT_GE(statuses.size(), 3u);
    EXPECT_EQ(statuses.front().second.items, std::vector<gfx::StatusItem>{{"0"}});
    for (std::size_t i = 1; i < statuses.size(); ++i) {
        EXPECT_NE(statuses[i].second, statuses[i - 1].second) << "only changes are shown";
    }
    std::vector<std::string> heldSteps;
    for (const auto& [time, status] : statuses) {
        // stepStatus() adds a second item only while the film is held, so the size picks out the
        // held statuses.
        if (status.items.size() > 1) {
            heldSteps.push_back(status.items[0].text);
        }
    }
    EXPECT_EQ(heldSteps, (std::vector<std::string>{"25", "24"}));
    EXPECT_EQ(statuses.back().second.items[0].text, "40")
        << "the final wait, with nothing drawn before it, belongs to the last step";
}

TEST_F(FilmControlsTest, AClosedDisplayLetsAHeldFilmGoOn) {
    const std::int64_t plain = plainLength();
    // No second key resumes the film. Only the close request at the fourth held slice can end the
    // hold, which leaves exactly four extra slices on the clock.
    scripted.script.at(3, FilmCommand::pauseResume);
    scripted.record.onSleep = [&] {
        if (scripted.record.heldSleeps == 4) {
            scripted.record.requestClose = true;
        }
    };
    play();
    EXPECT_EQ(toy.progress, ToyFilm::steps);
    EXPECT_EQ(fake.clock.micros, plain + 4 * gfx::heldSliceMicros);
}

TEST(FilmControlsOutsideAFilm, KeysDoNothing) {
    TestFilmHost host;
    gfx::Film film(host, {});
    // The film has not entered graphics mode, so both keys must be dropped rather than kept for
    // later.
    film.command(FilmCommand::pauseResume);
    film.command(FilmCommand::faster);
    EXPECT_EQ(film.view().speed, 0);
    EXPECT_FALSE(film.view().paused);
}

// Sleeps in slices of 4 ms, as the window does, so keys come in during waits.
class FilmControlsInWaitsTest : public FilmControlsTest {
  protected:
    FilmControlsInWaitsTest() : FilmControlsTest(4000) {}
};

TEST_F(FilmControlsInWaitsTest, APauseDuringAWaitHoldsAtOnceAndTheWaitGoesOnAfterwards) {
    const std::int64_t plain = plainLength();
    std::int64_t heldAt = -1;
    scripted.record.onSleep = [&] {
        if (isHeld() && heldAt < 0) {
            heldAt = fake.clock.micros;
        }
    };
    // The final wait of 1000 ms comes right after the end of step 40.
    scripted.script.at(40, FilmCommand::pauseResume).after(10, FilmCommand::pauseResume);
    play();
    // The final wait starts 1000 ms before the plain end. One slice of 4 ms passes before the key
    // takes effect, and onSleep runs when the first held slice is already on the clock.
    EXPECT_EQ(heldAt, plain - 1000000 + 4000 + gfx::heldSliceMicros)
        << "held in the first slice of the final wait";
    EXPECT_EQ(fake.clock.micros, plain + 11 * gfx::heldSliceMicros);
}

TEST_F(FilmControlsInWaitsTest, AChangeOfSpeedDuringAWaitStretchesWhatIsLeftOfIt) {
    const std::int64_t plain = plainLength();
    scripted.script.at(40, FilmCommand::slower); // 4 ms into the final wait
    play();
    // At half speed the 996 ms still left take 1992 ms, so the film ends 996 ms later than without
    // the key.
    EXPECT_EQ(fake.clock.micros, plain + (1000000 - 4000));
}

} // namespace
