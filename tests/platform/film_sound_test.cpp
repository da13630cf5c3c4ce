#include "platform/film/film_controls.h"
#include "platform/film/film_sound.h"
#include "platform/gfx/graphics.h"
#include "support/fake_clock.h"
#include "support/scoped_sound.h"
#include "support/scripted_film.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using gfx::ToneRequest;

TEST(FilmSoundTest, AToneShortensWithTheSpeedButNotBelowItsLeast) {
    const struct {
        int micros;
        int speed;
        int expected;
    } cases[] = {
        {30000, -4, 30000}, {30000, -1, 30000}, {30000, 0, 30000}, {30000, 1, 15000},
        {30000, 2, 7500},   {30000, 3, 6000},   {30000, 4, 6000},  {4000, 4, 4000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfx::toneMicrosAtSpeed(c.micros, c.speed), c.expected)
            << c.micros << " at speed exponent " << c.speed;
    }
}

class FilmSoundFilm : public testing::Test {
  protected:
    // A tone every 20 ms of the film.
    void playTones(int count, int hz = 440) {
        for (int i = 0; i < count; ++i) {
            gfx::tone(hz + i, 30000);
            gfx::delay(20);
        }
    }

    ScopedFakeClock fake;
    ScopedScriptedFilm film;
};

TEST_F(FilmSoundFilm, WithSoundOffNoToneReachesTheDevice) {
    ScopedSound sound(false);
    gfx::enterGraphicsMode();
    playTones(5);
    gfx::leaveGraphicsMode();
    EXPECT_TRUE(film.record.tones.empty());
    EXPECT_FALSE(gfx::currentFilmView().sound);
}

TEST_F(FilmSoundFilm, WithSoundOnEveryToneOfAFilmReachesTheDeviceAndNoneOutsideOne) {
    ScopedSound sound(true);
    gfx::tone(440, 30000); // no film
    gfx::enterGraphicsMode();
    playTones(3);
    gfx::leaveGraphicsMode();
    const std::vector<ToneRequest> expected{{440, 30000}, {441, 30000}, {442, 30000}};
    EXPECT_EQ(film.record.tones, expected);
}

TEST_F(FilmSoundFilm, TonesCloserThanAThirdOfTheirLengthAreThinnedOut) {
    ScopedSound sound(true);
    gfx::enterGraphicsMode();
    gfx::tone(300, 30000);
    gfx::tone(301, 30000); // at the same time
    fake.clock.micros += 9999;
    gfx::tone(302, 30000);
    fake.clock.micros += 1;
    gfx::tone(303, 30000); // 10 ms after the first
    gfx::leaveGraphicsMode();
    const std::vector<ToneRequest> expected{{300, 30000}, {303, 30000}};
    EXPECT_EQ(film.record.tones, expected);
}

TEST_F(FilmSoundFilm, AtFastSpeedsTonesAreShorter) {
    ScopedSound sound(true);
    gfx::enterGraphicsMode();
    gfx::commandFilm(gfx::FilmCommand::faster);
    playTones(1, 500);
    for (int i = 0; i < 3; ++i) {
        gfx::commandFilm(gfx::FilmCommand::faster);
    }
    playTones(1, 600);
    gfx::leaveGraphicsMode();
    const std::vector<ToneRequest> expected{{500, 15000}, {600, gfx::minToneMicros}};
    EXPECT_EQ(film.record.tones, expected);
}

TEST_F(FilmSoundFilm, TheSoundKeySwitchesAtOnceAndShowsInTheView) {
    ScopedSound sound(false);
    film.script.at(3, gfx::FilmCommand::toggleSound).at(6, gfx::FilmCommand::toggleSound);
    gfx::enterGraphicsMode();
    std::vector<bool> soundAtStep;
    for (int i = 0; i < 8; ++i) {
        soundAtStep.push_back(gfx::currentFilmView().sound);
        gfx::putPixel(i, 0, 15); // a step is a wait after something drawn
        gfx::tone(200 + i, 30000);
        gfx::delay(20);
    }
    const gfx::FilmView end = gfx::currentFilmView();
    gfx::leaveGraphicsMode();
    EXPECT_TRUE(end.keysUsed);
    EXPECT_FALSE(end.sound);
    const std::vector<ToneRequest> expected{{203, 30000}, {204, 30000}, {205, 30000}};
    EXPECT_EQ(film.record.tones, expected);
    EXPECT_EQ(soundAtStep,
              (std::vector<bool>{false, false, false, true, true, true, false, false}));
    // Outside a film the key does nothing.
    gfx::commandFilm(gfx::FilmCommand::toggleSound);
    EXPECT_FALSE(gfx::soundOn());
}

TEST_F(FilmSoundFilm, AFaultReportedDuringAFilmShowsInItsViewUntilTheNextFilm) {
    ScopedSound sound(true);
    gfx::enterGraphicsMode();
    gfx::reportSoundFault(gfx::SoundFault::noAudioDevice);
    EXPECT_EQ(gfx::currentFilmView().soundFault, gfx::SoundFault::noAudioDevice);
    gfx::leaveGraphicsMode();
    gfx::enterGraphicsMode();
    EXPECT_EQ(gfx::currentFilmView().soundFault, gfx::SoundFault::none);
    gfx::leaveGraphicsMode();
}

} // namespace
