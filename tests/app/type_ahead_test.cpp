// Keys typed during a run wait for the results dialog, but only as many as a
// keyboard buffer holds: an impatient user cannot queue runs for minutes.

#include "app/film_keys.h"
#include "app/sort_app.h"
#include "platform/display/key_press.h"
#include "platform/tui/application.h"
#include "platform/tui/dialog.h"
#include "screen/film_observer.h"
#include "support/headless_film.h"
#include "support/memory_backend.h"
#include "support/typed_keys.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Counts how often the results dialog comes on screen.
class CountingBackend final : public MemoryBackend {
  public:
    int resultsShown = 0;

    void flush(const ScreenBuffer& screen) override {
        const Application* app = Application::instance();
        const Dialog* modal = app != nullptr ? app->modalView() : nullptr;
        const bool results = modal != nullptr && modal->title() == "Auswertung";
        resultsShown += results && !resultsOnScreen_ ? 1 : 0;
        resultsOnScreen_ = results;
        MemoryBackend::flush(screen);
    }

  private:
    bool resultsOnScreen_ = false;
};

// Types keys into the film window while the first film is on screen.
class TypistDuringFirstFilm final : public FilmObserver {
  public:
    TypistDuringFirstFilm(int keys, TypedKeys& typed)
        : keys_(keys), typed_(typed), previous_(setFilmObserver(this)) {}
    ~TypistDuringFirstFilm() override { setFilmObserver(previous_); }
    TypistDuringFirstFilm(const TypistDuringFirstFilm&) = delete;
    TypistDuringFirstFilm& operator=(const TypistDuringFirstFilm&) = delete;

    void onFilmEvent(const FilmEvent& event) override {
        if (event.kind != FilmEvent::title) {
            return;
        }
        for (; keys_ > 0; --keys_) {
            typed_.waiting.push_back({gfx::KeyCode::enter, 0, false});
        }
    }

  private:
    int keys_;
    TypedKeys& typed_;
    FilmObserver* previous_;
};

struct Case {
    std::string name;
    int enters;    // typed during the first run
    bool timed;    // 1250 elements, keys buffered by the terminal; else a film of 50
    int runsInAll; // each kept Enter pair closes the results and starts a run
};

TEST(TypeAhead, KeysTypedDuringARunAreKeptUpToSixteen) {
    const Case cases[] = {
        {"20 Enters into the film window", 20, false, 1 + 8},
        {"10 Enters into the film window, all kept", 10, false, 1 + 5},
        {"20 Enters the terminal buffered during a timed run", 20, true, 1 + 8},
        {"16 Enters the terminal buffered, all kept", 16, true, 1 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessFilm film;
        CountingBackend backend;
        TypedKeys typed;
        SortApp app(backend, FilmStage{.openDevice = keyTypingDevices(typed), .markCostMicros = 0});
        TypistDuringFirstFilm typist(c.timed ? 0 : c.enters, typed);
        // Row 0 of the element counts is 50, row 4 is 1250.
        backend.click(8, 7 + (c.timed ? 4 : 0));
        if (c.timed) {
            // Typed while the main dialog takes "Start": read only after the run.
            backend.then([&] { backend.buffer(Event::keyDown(Key::enter), c.enters); });
        }
        backend.alt(U's');
        app.mainLoop();
        EXPECT_EQ(backend.resultsShown, c.runsInAll);
        // The used-up script answers Esc twice: to the last results dialog and the main dialog.
        EXPECT_EQ(backend.escapesAfterScript(), 2);
    }
}

} // namespace
