#pragma once

#include "platform/clock/clock.h"
#include "platform/display/device.h"
#include "platform/film/film.h"
#include "support/test_film_host.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Film keys for tests, pressed at chosen points of a film, one after the
// other: the keys for a step once the film has reached that step, at the
// device's first drawing call or sleep that finds it there; any other key at
// the device's next sleep (as a user's next key comes some time later), one
// a sleep; while the film is paused, only at sleeps of its hold (as a user
// waits for a single step to show). A pressed key goes to the host, which
// hands it to the film at its next input.
class FilmKeyScript {
  public:
    // Presses the key once the film has reached that step.
    FilmKeyScript& at(std::int64_t step, gfx::FilmCommand key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            keys_.push_back({step, key});
        }
        return *this;
    }
    // Presses the key at the device's next sleep after the key before it.
    FilmKeyScript& then(gfx::FilmCommand key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            keys_.push_back({std::nullopt, key});
        }
        return *this;
    }
    // Presses the key after that many further sleeps of the device.
    FilmKeyScript& after(int calls, gfx::FilmCommand key) {
        keys_.push_back({std::nullopt, key, calls});
        return *this;
    }
    bool done() const { return keys_.empty(); }

    // Presses the keys due now into the host; true if it pressed any.
    bool pressDue(const gfx::Film& film, bool sleeping, TestFilmHost& host) {
        if (keys_.empty()) {
            return false;
        }
        ScriptedKey& next = keys_.front();
        const bool stepping = film.view().paused && !film.holding();
        if (next.step ? film.view().step < *next.step : !sleeping || stepping) {
            return false;
        }
        if (next.sleepsFirst > 0) {
            --next.sleepsFirst;
            return false;
        }
        const std::optional<std::int64_t> step = next.step;
        do {
            host.pending.push_back(keys_.front().key);
            keys_.pop_front();
        } while (step && !keys_.empty() && keys_.front().step == step);
        return true;
    }

  private:
    struct ScriptedKey {
        std::optional<std::int64_t> step;
        gfx::FilmCommand key;
        int sleepsFirst = 0;
    };
    std::deque<ScriptedKey> keys_;
};

// What a scripted device saw: every status it was given with the clock's
// time, its drawing calls, and how often it slept while the film was held.
struct ScriptedFilmRecord {
    std::vector<std::pair<std::int64_t, gfx::FilmStatus>> statuses;
    int drawnCalls = 0;
    int heldSleeps = 0;
    std::vector<gfx::ToneRequest> tones; // every tone it was asked to play
    // Runs at every sleep after the script's key, if any (to look at the film).
    std::function<void()> onSleep;
    // Set by the test: the device reports at its next sleep that its window
    // was asked to close.
    bool requestClose = false;
    // What the device can show in place of the picture (none: no view).
    std::optional<gfx::ViewSurface> surface;
};

// A device that shows nothing and sleeps on the current clock, in one sleep
// or in slices (while the film is held, in the held slices); it presses the
// script's keys as they come due and, like a real device, ends a sleep early
// when it has input for the film.
class ScriptedFilmDevice final : public gfx::Device {
  public:
    ScriptedFilmDevice(const gfx::Film& film, FilmKeyScript& script, ScriptedFilmRecord& record,
                       TestFilmHost& host, std::int64_t sliceMicros)
        : film_(film), script_(script), record_(record), host_(host), sliceMicros_(sliceMicros) {}

    const char* name() const override { return "scripted"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {
        ++record_.drawnCalls;
        pressed_ = script_.pressDue(film_, false, host_) || pressed_;
    }
    gfx::DeviceInput sleepUntil(std::int64_t deadline, bool, int) override {
        Clock& clock = currentClock();
        // A key pressed before the sleep is there at once, as in a terminal.
        for (std::int64_t now = clock.nowMicros(); !pressed_ && now < deadline;
             now = clock.nowMicros()) {
            const std::int64_t slice = film_.holding() ? gfx::heldSliceMicros : sliceMicros_;
            clock.sleepUntilMicros(slice > 0 ? std::min(deadline, now + slice) : deadline);
            record_.heldSleeps += film_.holding() ? 1 : 0;
            pressed_ = script_.pressDue(film_, true, host_) || pressed_;
            if (record_.onSleep) {
                record_.onSleep();
            }
            if (pressed_ || record_.requestClose) {
                break;
            }
        }
        gfx::DeviceInput input;
        input.hostInput = std::exchange(pressed_, false);
        input.closeRequested = std::exchange(record_.requestClose, false);
        return input;
    }
    void showStatus(const gfx::FilmStatus& status) override {
        record_.statuses.emplace_back(currentClock().nowMicros(), status);
    }
    void tone(const gfx::ToneRequest& tone) override { record_.tones.push_back(tone); }
    std::optional<gfx::ViewSurface> viewSurface() override { return record_.surface; }

  private:
    const gfx::Film& film_;
    FilmKeyScript& script_;
    ScriptedFilmRecord& record_;
    TestFilmHost& host_;
    std::int64_t sliceMicros_;
    bool pressed_ = false;
};

// A film on a scripted device, without drawing cost: its script presses keys,
// its record shows what the device saw, its host gives the counts and the
// status the test sets.
class ScriptedFilm {
  public:
    explicit ScriptedFilm(std::int64_t sliceMicros = 0)
        : film(host, [this, sliceMicros](const gfx::FrameBuffer&) {
              return std::make_unique<ScriptedFilmDevice>(film, script, record, host, sliceMicros);
          }) {
        film.setMarkCostMicros(0);
    }
    ScriptedFilm(const ScriptedFilm&) = delete;
    ScriptedFilm& operator=(const ScriptedFilm&) = delete;

    FilmKeyScript script;
    ScriptedFilmRecord record;
    TestFilmHost host;
    gfx::Film film;
};
