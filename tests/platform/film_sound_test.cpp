/*
 * Checks which tones of a film reach its device, how long they last there and what the view says
 * about sound. The fixture runs a scripted film on a fake clock; tones are asked for between waits
 * and the device's record is compared afterwards. Tones pass only while a film runs with sound on,
 * and the film's speed and the time since the last tone played decide their length and whether
 * they are dropped. A separate device with a fault of its own shows how that fault travels into
 * the view.
 */
#include "platform/film/film.h"
#include "platform/film/film_sound.h"
#include "support/fake_clock.h"
#include "support/scripted_film.h"
#include "support/test_film_host.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using gfx::ToneRequest;

// Each speed step halves the tone: 30000 at 2 gives 7500, but at 3 it would give 3750 and is held
// at 6000. The least does not lengthen a tone that was shorter to begin with, so 4000 stays, and
// slow speeds do not stretch one.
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
            // The rising pitch tells the tones apart in the record.
            film.tone(hz + i, 30000);
            film.delay(20);
        }
    }

    // Declared before the film, so that the fake clock is in place when the film is made and
    // outlives it.
    ScopedFakeClock fake;
    ScriptedFilm scripted;
    gfx::Film& film = scripted.film;
};

TEST_F(FilmSoundFilm, WithSoundOffNoToneReachesTheDevice) {
    film.setSoundOn(false);
    film.enterGraphicsMode();
    playTones(5);
    film.leaveGraphicsMode();
    EXPECT_TRUE(scripted.record.tones.empty());
    EXPECT_FALSE(film.view().sound);
}

TEST_F(FilmSoundFilm, WithSoundOnEveryToneOfAFilmReachesTheDeviceAndNoneOutsideOne) {
    film.setSoundOn(true);
    film.tone(440, 30000); // no film
    film.enterGraphicsMode();
    playTones(3);
    film.leaveGraphicsMode();
    const std::vector<ToneRequest> expected{{440, 30000}, {441, 30000}, {442, 30000}};
    EXPECT_EQ(scripted.record.tones, expected);
}

// A third of 30000 us is 10000. The gap is counted from the last tone let through, not from a
// dropped one: 303 comes 1 us after 302 but 10000 after 300, so it plays.
TEST_F(FilmSoundFilm, TonesCloserThanAThirdOfTheirLengthAreThinnedOut) {
    film.setSoundOn(true);
    film.enterGraphicsMode();
    film.tone(300, 30000);
    film.tone(301, 30000); // at the same time
    fake.clock.micros += 9999;
    film.tone(302, 30000);
    fake.clock.micros += 1;
    film.tone(303, 30000); // 10 ms after the first
    film.leaveGraphicsMode();
    const std::vector<ToneRequest> expected{{300, 30000}, {303, 30000}};
    EXPECT_EQ(scripted.record.tones, expected);
}

TEST_F(FilmSoundFilm, AtFastSpeedsTonesAreShorter) {
    film.setSoundOn(true);
    film.enterGraphicsMode();
    film.command(gfx::FilmCommand::faster);
    playTones(1, 500);
    // With the first one this makes speed 4, where a sixteenth of 30000 would be 1875 us, so the
    // least length applies.
    for (int i = 0; i < 3; ++i) {
        film.command(gfx::FilmCommand::faster);
    }
    playTones(1, 600);
    film.leaveGraphicsMode();
    const std::vector<ToneRequest> expected{{500, 15000}, {600, gfx::minToneMicros}};
    EXPECT_EQ(scripted.record.tones, expected);
}

TEST_F(FilmSoundFilm, TheSoundKeySwitchesAtOnceAndShowsInTheView) {
    film.setSoundOn(false);
    // Steps count from 1, so the command at 3 is taken in the wait that ends the turn with i = 2.
    // Tones 203 to 205 sound, and the second command silences 206 on.
    scripted.script.at(3, gfx::FilmCommand::toggleSound).at(6, gfx::FilmCommand::toggleSound);
    film.enterGraphicsMode();
    std::vector<bool> soundAtStep;
    for (int i = 0; i < 8; ++i) {
        // Read before the turn's wait, so a switch shows from the next turn on.
        soundAtStep.push_back(film.view().sound);
        film.putPixel(i, 0, 15); // a step is a wait after something drawn
        film.tone(200 + i, 30000);
        film.delay(20);
    }
    const gfx::FilmView end = film.view();
    film.leaveGraphicsMode();
    EXPECT_FALSE(end.sound);
    const std::vector<ToneRequest> expected{{203, 30000}, {204, 30000}, {205, 30000}};
    EXPECT_EQ(scripted.record.tones, expected);
    EXPECT_EQ(soundAtStep,
              (std::vector<bool>{false, false, false, true, true, true, false, false}));
    // Outside a film the key does nothing.
    film.command(gfx::FilmCommand::toggleSound);
    EXPECT_FALSE(film.soundOn());
}

// A device whose tones cannot be heard, for the reason given.
class SilentDevice final : public gfx::Device {
  public:
    explicit SilentDevice(gfx::SoundFault fault) : fault_(fault) {}
    const char* name() const override { return "silent"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {}
    // Returns at once without moving the clock, which is enough as the test below never waits.
    gfx::DeviceInput sleepUntil(std::int64_t, bool, int) override { return {}; }
    gfx::SoundFault soundFault() const override { return fault_; }

  private:
    gfx::SoundFault fault_;
};

TEST(FilmSoundFault, TheFaultOfAFilmsDeviceShowsInItsViewUntilTheFilmEnds) {
    const ScopedFakeClock fake;
    TestFilmHost host;
    gfx::SoundFault fault = gfx::SoundFault::noAudioDevice;
    // The fault is captured by reference, so the device made for the second film reports the value
    // set between the two films.
    gfx::Film film(
        host, [&fault](const gfx::FrameBuffer&) { return std::make_unique<SilentDevice>(fault); });
    film.setSoundOn(true);
    film.enterGraphicsMode();
    EXPECT_EQ(film.view().soundFault, gfx::SoundFault::noAudioDevice);
    film.leaveGraphicsMode();
    EXPECT_EQ(film.view().soundFault, gfx::SoundFault::none);
    fault = gfx::SoundFault::none;
    film.enterGraphicsMode();
    EXPECT_EQ(film.view().soundFault, gfx::SoundFault::none) << "the next film's device";
    film.leaveGraphicsMode();
}

} // namespace
