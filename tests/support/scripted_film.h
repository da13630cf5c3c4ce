#pragma once

#include "platform/clock/clock.h"
#include "platform/display/device.h"
#include "platform/gfx/device_choice.h"
#include "platform/film/film_controls.h"
#include "platform/gfx/graphics.h"
#include "support/scoped_graphics_device.h"
#include "support/scoped_no_display.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Film keys for tests, pressed by a scripted device at chosen points of a
// film, one after the other. The keys for a step are pressed at the first
// drawing call or sleep of the device that finds the film at that step or later;
// any other key at the device's next sleep (as a user's next key comes some
// time later), one a sleep; while the film is paused, only at sleeps of its
// hold (as a user waits for a single step to show).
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

    void pressDue(bool sleeping) {
        if (keys_.empty()) {
            return;
        }
        ScriptedKey& next = keys_.front();
        const bool stepping = gfx::currentFilmView().paused && !gfx::filmHeld();
        if (next.step ? gfx::currentFilmView().step < *next.step : !sleeping || stepping) {
            return;
        }
        if (next.sleepsFirst > 0) {
            --next.sleepsFirst;
            return;
        }
        const std::optional<std::int64_t> step = next.step;
        do {
            const gfx::FilmCommand key = keys_.front().key;
            keys_.pop_front();
            gfx::commandFilm(key);
        } while (step && !keys_.empty() && keys_.front().step == step);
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
};

// A windowless device that shows nothing and sleeps on the current clock, in
// one sleep or in slices (while the film is held, in the held slices); it presses the script's keys
// as they come due and, like a real device, ends a sleep early when the film wants control.
class ScriptedFilmDevice final : public gfx::Device {
  public:
    ScriptedFilmDevice(FilmKeyScript& script, ScriptedFilmRecord& record, std::int64_t sliceMicros)
        : script_(script), record_(record), sliceMicros_(sliceMicros) {}

    const char* name() const override { return "scripted"; }
    bool open(const gfx::FrameBuffer&) override { return true; }
    void close() override {}
    void drawn() override {
        ++record_.drawnCalls;
        script_.pressDue(false);
    }
    void sleepUntil(std::int64_t deadline, bool) override {
        Clock& clock = currentClock();
        for (std::int64_t now = clock.nowMicros(); now < deadline; now = clock.nowMicros()) {
            const std::int64_t slice = gfx::filmHeld() ? gfx::heldSliceMicros : sliceMicros_;
            clock.sleepUntilMicros(slice > 0 ? std::min(deadline, now + slice) : deadline);
            record_.heldSleeps += gfx::filmHeld() ? 1 : 0;
            script_.pressDue(true);
            if (record_.onSleep) {
                record_.onSleep();
            }
            if (gfx::filmWantsControl()) {
                return;
            }
        }
    }
    void showStatus(const gfx::FilmStatus& status) override {
        record_.statuses.emplace_back(currentClock().nowMicros(), status);
    }
    void tone(const gfx::ToneRequest& tone) override { record_.tones.push_back(tone); }

  private:
    FilmKeyScript& script_;
    ScriptedFilmRecord& record_;
    std::int64_t sliceMicros_;
};

// Makes graphics mode use a scripted device while it lives (no display, so
// no window: the windowless device comes first), without drawing cost. When
// it goes, graphics mode is left, the speed and the film keys' use are as at
// the program's start, and the device choice is put back.
class ScopedScriptedFilm {
  public:
    explicit ScopedScriptedFilm(std::int64_t sliceMicros = 0) {
        gfx::setWindowlessDevice([this, sliceMicros] {
            return std::make_unique<ScriptedFilmDevice>(script, record, sliceMicros);
        });
    }
    ~ScopedScriptedFilm() {
        gfx::leaveGraphicsMode();
        gfx::resetFilmControls();
        gfx::setWindowlessDevice(nullptr);
    }
    ScopedScriptedFilm(const ScopedScriptedFilm&) = delete;
    ScopedScriptedFilm& operator=(const ScopedScriptedFilm&) = delete;

    FilmKeyScript script;
    ScriptedFilmRecord record;

  private:
    ScopedNoDisplay noDisplay_;
    ScopedGraphicsDevice device_{false};
};

// Installs a film status source for the lifetime of the guard, then puts back
// the one before.
class ScopedFilmStatusSource {
  public:
    explicit ScopedFilmStatusSource(gfx::FilmStatusSource source)
        : before_(gfx::setFilmStatusSource(std::move(source))) {}
    ~ScopedFilmStatusSource() { gfx::setFilmStatusSource(std::move(before_)); }
    ScopedFilmStatusSource(const ScopedFilmStatusSource&) = delete;
    ScopedFilmStatusSource& operator=(const ScopedFilmStatusSource&) = delete;

  private:
    gfx::FilmStatusSource before_;
};
