// Plays a film of 50 elements with sound on through the real screen and
// graphics layers, for the end-to-end tests of the films' sound: every mark
// drawn once, in a known order of values, then a few exchanges, each
// followed by a pause of the given milliseconds, so that every tone stands
// apart from the next.
//
//   film_sound_demo window|terminal [PAUSE_MS] [SOUND_OFF_AFTER]
//
// "window" plays in a window (DISPLAY must name a display); "terminal" in a
// terminal film without a terminal (its cells go nowhere), whose sound comes
// from the window process's mode for sound alone. After SOUND_OFF_AFTER
// tones the film's sound is switched off as the key T does.
//
// Prints "device NAME" when the film stands, "tone HZ" for every tone asked
// for while sound is on, and the film's sound note at the end
// ("fault N", 0 for none). With SDL's disk audio driver, each tone asked for
// is waited for in the samples before the pause after it.

#include "data/elements.h"
#include "disk_audio_follower.h"
#include "platform/film/film.h"
#include "platform/terminal_film/terminal_film_device.h"
#include "platform/window_client/sound_link.h"
#include "platform/window_client/window_device.h"
#include "screen/mark_tone.h"
#include "screen/sort_film.h"
#include "screen/sort_screen.h"
#include "support/test_film_host.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace {
constexpr int count = 50;

// A film in the terminal whose cells go nowhere.
class NowhereWriter final : public gfx::TerminalFilmWriter {
  public:
    gfx::TerminalSize size() override { return {80, 25}; }
    void clear() override {}
    void put(int, int, const gfx::FilmCell&) override {}
    void flush() override {}
};

// Values from 20 to 459 in a scattered order: element i holds the
// (17 i mod 50)-th of 50 evenly spaced values.
void loadScatteredValues() {
    setElementCount(count);
    elements[0] = sentinelValue;
    for (int i = 1; i <= count; ++i) {
        const int rank = (17 * i) % count;
        elements[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
            lowestMarkValue +
            std::lround((highestMarkValue - lowestMarkValue) * rank / double(count - 1)));
    }
}

int tonesAsked = 0;
int soundOffAfter = -1;

void told(gfx::Film& film, int value, DiskAudioFollower& heard) {
    if (film.soundOn()) {
        std::printf("tone %ld\n", std::lround(toneHzOfValue(value)));
        ++tonesAsked;
        heard.waitForSoundAndSilence();
    }
    if (tonesAsked == soundOffAfter && film.soundOn()) {
        film.command(gfx::FilmCommand::toggleSound);
    }
}

// The film in the terminal whose cells go nowhere, its sound from the
// window process in its mode for sound alone.
std::unique_ptr<gfx::Device> openNowhere(const gfx::FrameBuffer& buffer) {
    auto terminal = std::make_unique<gfx::TerminalFilmDevice>(
        [] { return std::make_unique<NowhereWriter>(); },
        std::make_unique<gfx::SoundLink>(gfx::soundProcessStarter(TAVI_WINDOW_HELPER)));
    terminal->open(buffer);
    return terminal;
}

std::unique_ptr<gfx::Device> openWindow(const gfx::FrameBuffer& buffer, gfx::RunWindow& run) {
    auto window = std::make_unique<gfx::WindowDevice>(run, openNowhere);
    return window->open(buffer) ? std::move(window) : openNowhere(buffer);
}
} // namespace

int main(int argc, char** argv) {
    const bool terminal = argc > 1 && std::strcmp(argv[1], "terminal") == 0;
    const unsigned pauseMs = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 80;
    soundOffAfter = argc > 3 ? std::atoi(argv[3]) : -1;
    if (terminal) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    gfx::RunWindow run(gfx::windowProcessStarter(TAVI_WINDOW_HELPER));
    TestFilmHost host;
    gfx::Film film(host,
                   [&run](const gfx::FrameBuffer& buffer) { return openWindow(buffer, run); });
    const SortFilmBinding bound(film);
    loadScatteredValues();
    setGraphicsOn(true);
    film.setSoundOn(true);
    std::int32_t comparisons = 0;
    std::int32_t operations = 0;
    beginSortFrame(comparisons, operations, "Sortiere mit Bubble Sort...");
    std::printf("device %s\n", film.deviceName());
    std::fflush(stdout);
    filmDelay(300); // the window stands, the audio device is open
    DiskAudioFollower heard([] { filmDelay(2); });
    for (int i = 1; i <= count; ++i) {
        drawPoint(static_cast<std::int16_t>(i), lightRed);
        told(film, elements[static_cast<std::size_t>(i)], heard);
        filmDelay(pauseMs);
    }
    for (int i = 1; i <= 5; ++i) {
        const auto j = static_cast<std::int16_t>(i + 20);
        std::swap(elements[static_cast<std::size_t>(i)], elements[static_cast<std::size_t>(j)]);
        showSwap(static_cast<std::int16_t>(i), j);
        told(film, elements[static_cast<std::size_t>(j)], heard);
        filmDelay(pauseMs);
    }
    std::printf("fault %d\n", static_cast<int>(film.view().soundFault));
    std::fflush(stdout);
    endSortFrame();
    return 0;
}
