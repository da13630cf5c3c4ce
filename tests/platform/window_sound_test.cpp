/*
 * Checks which process a film's tones reach and what the film does when none can play them. A film
 * opens on a window device and sends drawing and tones down that one link; if the window can't be
 * had or is lost, a terminal device takes over, with a link of its own to a process for sound
 * alone. The tests set the outcome of a start before the film is entered, play tones by the fake
 * clock, then read what arrived in the fake processes.
 */
#include "platform/film/film.h"
#include "platform/terminal_film/terminal_film_device.h"
#include "platform/terminal_film_fake_writer.h"
#include "platform/window_client/sound_link.h"
#include "platform/window_client/window_device.h"
#include "support/fake_clock.h"
#include "support/test_film_host.h"
#include "support/window_fake.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using namespace windowlink;
using Outcome = gfx::WindowStart::Outcome;

// Films with sound on, the window process and the process for sound alone
// played by the test, the film in a fake terminal to fall back on.
class WindowSoundTest : public testing::Test {
  protected:
    // With no drawing cost the fake clock moves only by the film's delays, so a test can work out
    // its time exactly.
    WindowSoundTest() {
        film.setMarkCostMicros(0);
        film.setSoundOn(true);
    }

    // The terminal is reached in two ways: here at once when opening fails, or later through the
    // callback, which the window device keeps for a loss during the film.
    std::unique_ptr<gfx::Device> openWindow(const gfx::FrameBuffer& buffer) {
        auto device = std::make_unique<gfx::WindowDevice>(
            run, [this](const gfx::FrameBuffer& fallback) { return openTerminal(fallback); });
        if (device->open(buffer)) {
            return device;
        }
        return openTerminal(buffer);
    }
    std::unique_ptr<gfx::Device> openTerminal(const gfx::FrameBuffer& buffer) {
        // Each terminal device gets its own sound link, so the sound process belongs to one film,
        // while the window belongs to the run.
        auto device = std::make_unique<gfx::TerminalFilmDevice>(
            [this] { return std::make_unique<FakeFilmWriter>(terminal); },
            std::make_unique<gfx::SoundLink>(fakeSoundStarter(sound, soundLog, soundOutcome)));
        device->open(buffer);
        return device;
    }

    // Tones of 30 ms, 10 ms apart (or shorter ones closer), each after a drawn pixel.
    void playTones(int count, int firstHz, int micros = 30000, unsigned pauseMs = 10) {
        for (int i = 0; i < count; ++i) {
            // The column wraps at the picture's width of 640. Pitches rise by 1 Hz per tone, so a
            // received pitch tells which tone it was.
            film.putPixel(i % 640, 1, 14);
            film.tone(firstHz + i, micros);
            film.delay(pauseMs);
        }
    }

    // The film and the run refer to the fakes above them; declared later, they are destroyed
    // first.
    ScopedFakeClock fake;
    FakeTerminal terminal{{80, 25}};
    std::optional<FakeWindow> window;
    FakeProcessLog windowLog;
    Outcome windowOutcome = Outcome::started;
    std::optional<FakeWindow> sound;
    FakeProcessLog soundLog;
    Outcome soundOutcome = Outcome::started;
    gfx::RunWindow run{fakeWindowStarter(window, windowLog, windowOutcome)};
    TestFilmHost host;
    gfx::Film film{host, [this](const gfx::FrameBuffer& buffer) { return openWindow(buffer); }};
};

TEST_F(WindowSoundTest, TonesGoToTheWindowProcessInTheirOrder) {
    film.enterGraphicsMode();
    window->send(ReadyMessage{1});
    playTones(3, 200);
    const std::vector<ToneMessage> expected{{200, 30000}, {201, 30000}, {202, 30000}};
    EXPECT_EQ(tonesIn(window->read()), expected);
    film.leaveGraphicsMode();
    EXPECT_FALSE(sound) << "no process for sound alone beside a window";
}

TEST_F(WindowSoundTest, AWindowProcessWithoutAudioDeviceShowsInTheFilmsView) {
    film.enterGraphicsMode();
    window->send(ReadyMessage{1});
    playTones(1, 300);
    window->send(SoundMessage{SoundState::noDevice});
    playTones(2, 300);
    EXPECT_EQ(film.view().soundFault, gfx::SoundFault::noAudioDevice);
    film.leaveGraphicsMode();
}

TEST_F(WindowSoundTest, TonesTheSocketCannotTakeAreDroppedAndTheFilmGoesOn) {
    windowLog.programSendBuffer = 4096;
    film.enterGraphicsMode();
    window->send(ReadyMessage{1});
    // 2500 tones with 1 ms pauses take 2.5 s. Much longer and the window, its presents unshown,
    // would count as lost.
    const int played = 2500;
    playTones(played, 100, 3000, 1); // 2.5 s in which the window reads nothing
    EXPECT_EQ(fake.clock.micros, std::int64_t{played} * 1000) << "the film's time line is its own";
    const std::vector<ToWindow> received = window->read();
    const std::vector<ToneMessage> tones = tonesIn(received);
    EXPECT_GT(tones.size(), 0u);
    EXPECT_LT(tones.size(), static_cast<std::size_t>(played));
    // Gaps are allowed, as tones are dropped, but a swapped or repeated pitch fails: 100 to 2599
    // Hz must strictly rise.
    for (std::size_t i = 1; i < tones.size(); ++i) {
        ASSERT_LT(tones[i - 1].hz, tones[i].hz) << "tones keep their order";
    }
    // No tone waits to be sent: once the window has read and shown what
    // came, the next present goes at once.
    std::uint32_t lastPresent = 0;
    for (const ToWindow& message : received) {
        if (const auto* present = std::get_if<PresentMessage>(&message)) {
            lastPresent = present->sequence;
        }
    }
    // Answering the last sequence covers the earlier presents too; unanswered ones would hold the
    // next present back.
    window->tellShown({lastPresent, 0});
    film.putPixel(300, 300, 12);
    film.delay(40);
    EXPECT_FALSE(window->presents().empty());
    EXPECT_STREQ(film.deviceName(), "window");
    film.leaveGraphicsMode();
}

TEST_F(WindowSoundTest, AFilmInTheTerminalSoundsThroughTheProcessForSoundAlone) {
    windowOutcome = Outcome::noDisplay;
    film.enterGraphicsMode();
    EXPECT_STREQ(film.deviceName(), "terminal");
    EXPECT_FALSE(sound) << "started at the first tone only";
    playTones(2, 400);
    ASSERT_TRUE(sound);
    const std::vector<ToneMessage> expected{{400, 30000}, {401, 30000}};
    EXPECT_EQ(tonesIn(sound->read()), expected);
    film.leaveGraphicsMode();
    sound->read();
    EXPECT_TRUE(sound->endOfStream);
    EXPECT_EQ(soundLog.finishes, 1);
}

TEST_F(WindowSoundTest, AWindowLostDuringTheFilmLeavesItsSoundToTheProcessForSoundAlone) {
    film.enterGraphicsMode();
    window->send(ReadyMessage{1});
    playTones(1, 500);
    window->close();
    playTones(2, 600);
    EXPECT_STREQ(film.deviceName(), "terminal");
    ASSERT_TRUE(sound);
    // Only the last tone, 600 + 1 Hz, is checked; where 600 went while the loss was being noticed
    // is left open.
    EXPECT_EQ(tonesIn(sound->read()).back(), (ToneMessage{601, 30000}));
    film.leaveGraphicsMode();
}

TEST_F(WindowSoundTest, WhatKeepsTheTerminalFilmSilentIsReportedOnceAndItStaysSilent) {
    windowOutcome = Outcome::noDisplay;
    const struct {
        const char* what;
        Outcome start;
        std::optional<FromWindow> answer;
        std::optional<int> endStatus; // of a process that ends unasked
        gfx::SoundFault fault;
    } cases[] = {
        {"no program", Outcome::noProgram, std::nullopt, std::nullopt, gfx::SoundFault::noProgram},
        {"no start", Outcome::failed, std::nullopt, std::nullopt, gfx::SoundFault::broken},
        {"no device", Outcome::started, SoundMessage{SoundState::noDevice}, std::nullopt,
         gfx::SoundFault::noAudioDevice},
        {"no SDL2", Outcome::started, std::nullopt, 127 << 8, gfx::SoundFault::noSdl},
        {"a crash", Outcome::started, std::nullopt, SIGSEGV, gfx::SoundFault::broken},
        {"playing", Outcome::started, SoundMessage{SoundState::playing}, std::nullopt,
         gfx::SoundFault::none},
    };
    // One film serves all cases, so "playing" after five faults also shows that a fault does not
    // outlast its film.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        soundOutcome = c.start;
        soundLog = FakeProcessLog{};
        // A wait status: 127 << 8 is an exit with code 127, a bare SIGSEGV a death by that signal.
        soundLog.endStatus = c.endStatus;
        sound.reset();
        film.enterGraphicsMode();
        playTones(1, 200);
        if (c.answer) {
            // The first tone has started the process by now. Only cases with Outcome::started may
            // have an answer or end status, since otherwise sound is empty here.
            sound->send(*c.answer);
        }
        if (c.endStatus) {
            sound->close();
        }
        playTones(3, 300);
        EXPECT_EQ(film.view().soundFault, c.fault);
        if (sound && c.fault != gfx::SoundFault::none) {
            // Of four tones played, the first and one more may leave before the fault is read.
            EXPECT_LE(tonesIn(sound->read()).size(), 2u) << "silent after the fault";
        }
        film.leaveGraphicsMode();
    }
}

} // namespace
