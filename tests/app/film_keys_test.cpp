#include "app/film_input.h"
#include "app/film_keys.h"
#include "app/film_status_text.h"
#include "app/sort_film_host.h"
#include "support/memory_backend.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(FilmKeys, EveryFilmWindowKeyBecomesTheTextKeyTheDialogsKnow) {
    using K = gfx::KeyCode;
    const struct {
        std::string name;
        gfx::KeyPress typed;
        Key key;
        char32_t character;
        bool alt;
    } cases[] = {
        {"letter", {K::character, U'm', false}, Key::printable, U'm', false},
        {"capital letter", {K::character, U'M', false}, Key::printable, U'M', false},
        {"umlaut", {K::character, U'ü', false}, Key::printable, U'ü', false},
        {"digit", {K::character, U'5', false}, Key::printable, U'5', false},
        {"Alt+letter", {K::character, U'm', true}, Key::printable, U'm', true},
        {"Space", {K::space, 0, false}, Key::printable, U' ', false},
        {"Alt+Space", {K::space, 0, true}, Key::printable, U' ', true},
        {"Enter", {K::enter, 0, false}, Key::enter, 0, false},
        {"Esc", {K::escape, 0, false}, Key::escape, 0, false},
        {"Tab", {K::tab, 0, false}, Key::tab, 0, false},
        {"Shift+Tab", {K::shiftTab, 0, false}, Key::shiftTab, 0, false},
        {"Up", {K::up, 0, false}, Key::up, 0, false},
        {"Down", {K::down, 0, false}, Key::down, 0, false},
        {"Left", {K::left, 0, false}, Key::left, 0, false},
        {"Right", {K::right, 0, false}, Key::right, 0, false},
        {"Backspace", {K::backspace, 0, false}, Key::backspace, 0, false},
        {"F11", {K::f11, 0, false}, Key::f11, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Event event = toKeyEvent(c.typed);
        EXPECT_EQ(event.kind, EventKind::keyDown);
        EXPECT_EQ(event.key, c.key);
        EXPECT_EQ(event.character, c.character);
        EXPECT_EQ(event.alt, c.alt);
    }
}

TEST(FilmKeys, PArrowsPlusMinusTAndFCommandTheFilmAndNothingElseDoes) {
    using C = gfx::FilmCommand;
    const struct {
        std::string name;
        Event event;
        std::optional<gfx::FilmCommand> command;
    } cases[] = {
        {"p", Event::printableKey(U'p'), C::pauseResume},
        {"P", Event::printableKey(U'P'), C::pauseResume},
        {"Right", Event::keyDown(Key::right), C::stepForward},
        {"Left", Event::keyDown(Key::left), C::stepBack},
        {"+", Event::printableKey(U'+'), C::faster},
        {"-", Event::printableKey(U'-'), C::slower},
        {"t", Event::printableKey(U't'), C::toggleSound},
        {"T", Event::printableKey(U'T'), C::toggleSound},
        {"f", Event::printableKey(U'f'), C::toggleFullScreen},
        {"F", Event::printableKey(U'F'), C::toggleFullScreen},
        {"F11", Event::keyDown(Key::f11), C::toggleFullScreen},
        {"Alt+f", Event::printableKey(U'f', true), std::nullopt},
        {"Alt+t", Event::printableKey(U't', true), std::nullopt},
        {"Alt+p", Event::printableKey(U'p', true), std::nullopt},
        {"o", Event::printableKey(U'o'), std::nullopt},
        {"Esc", Event::keyDown(Key::escape), std::nullopt},
        {"Up", Event::keyDown(Key::up), std::nullopt},
        {"Enter", Event::keyDown(Key::enter), std::nullopt},
        {"click", Event::mouse(EventKind::mouseDown, {3, 4}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(filmCommandOf(c.event), c.command);
    }
}

TEST(FilmKeys, TheFilmsHostGivesItsCommandsAndOtherInputToTheApplicationInItsOrder) {
    MemoryBackend backend;
    Application app(backend);
    FilmStage stage;
    stage.pollTerminal = [] {
        return std::vector<Event>{Event::printableKey(U'a'), Event::printableKey(U'p'),
                                  Event::mouse(EventKind::mouseDown, {5, 6}),
                                  Event::keyDown(Key::left), Event::keyDown(Key::escape)};
    };
    const std::int32_t comparisons = 12;
    const std::int32_t operations = 34;
    SortFilmHost host("Bubble Sort", nullptr, comparisons, operations, app, stage);
    const std::vector<gfx::KeyPress> windowKeys{{gfx::KeyCode::character, U'+', false},
                                                {gfx::KeyCode::enter, 0, false}};
    EXPECT_EQ(host.input(windowKeys), (std::vector<gfx::FilmCommand>{gfx::FilmCommand::faster,
                                                                     gfx::FilmCommand::pauseResume,
                                                                     gfx::FilmCommand::stepBack}));
    EXPECT_EQ(host.counts(), (gfx::FilmCounts{12, 34})) << "the counters the run passes";
    const std::vector<EventKind> kinds{EventKind::keyDown, EventKind::keyDown, EventKind::mouseDown,
                                       EventKind::keyDown};
    const std::vector<Key> keys{Key::enter, Key::printable, Key::none, Key::escape};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Event event = app.getEvent();
        EXPECT_EQ(event.kind, kinds[i]) << i;
        EXPECT_EQ(event.key, keys[i]) << i;
    }
    EXPECT_EQ(app.getEvent().character, 0u) << "then the backend's: its used-up script's Esc";
}

TEST(FilmStatusText, CountsStepSpeedPauseAndNoticeUnderTheAlgorithmsName) {
    gfx::FilmView view;
    view.step = 89;
    view.counts = {1234, 567};
    const gfx::FilmStatus plain = filmStatusText("Bubble Sort", view);
    EXPECT_EQ(gfx::statusLine(plain), "Bubble Sort – Vergleiche 1234 – Operationen 567 – "
                                      "Schritt 89   (P Pause · ←/→ Schritt · +/− Tempo)");
    EXPECT_FALSE(plain.wanted);
    view.speed = -1;
    view.paused = true;
    view.keysUsed = true;
    const gfx::FilmStatus held = filmStatusText("Bubble Sort", view);
    EXPECT_EQ(held.items, (std::vector<std::string>{"Vergleiche 1234", "Operationen 567",
                                                    "Schritt 89", "×½", "Pause"}));
    EXPECT_TRUE(held.wanted);
    view.notice = gfx::FilmNotice::oldestStep;
    EXPECT_EQ(filmStatusText("Heap Sort (top down)", view).items.back(),
              "Kein älterer Schritt gespeichert");
}

TEST(FilmStatusText, WhileSoundIsOnItSaysSoOrWhyTheFilmIsSilent) {
    gfx::FilmView view;
    view.step = 3;
    view.sound = true;
    const gfx::FilmStatus on = filmStatusText("Shell Sort", view);
    EXPECT_EQ(gfx::statusLine(on), "Shell Sort – Vergleiche 0 – Operationen 0 – Schritt 3 – "
                                   "Ton an   (P Pause · ←/→ Schritt · +/− Tempo · T Ton)");
    EXPECT_TRUE(on.wanted) << "from the film's start, before any key";
    const struct {
        gfx::SoundFault fault;
        const char* note;
    } faults[] = {
        {gfx::SoundFault::noAudioDevice, "Kein Ton: kein Audiogerät"},
        {gfx::SoundFault::noProgram, "Kein Ton: tavi-window fehlt"},
        {gfx::SoundFault::noSdl, "Kein Ton: SDL2 fehlt"},
        {gfx::SoundFault::broken, "Kein Ton: tavi-window versagt"},
    };
    for (const auto& f : faults) {
        view.soundFault = f.fault;
        const gfx::FilmStatus silent = filmStatusText("Shell Sort", view);
        EXPECT_EQ(silent.items.back(), f.note);
        EXPECT_EQ(std::count(silent.items.begin(), silent.items.end(), "Ton an"), 0);
    }
    // Switched off: the status is the plain program's again.
    view.sound = false;
    gfx::FilmView plain;
    plain.step = 3;
    EXPECT_EQ(filmStatusText("Shell Sort", view), filmStatusText("Shell Sort", plain));
}

TEST(FilmStatusText, SpeedsFromOneSixteenthToSixteen) {
    const std::vector<std::string> texts{"×1/16", "×1/8", "×¼", "×½", "×1",
                                         "×2",    "×4",   "×8", "×16"};
    for (int exponent = -4; exponent <= 4; ++exponent) {
        EXPECT_EQ(speedText(exponent), texts[static_cast<std::size_t>(exponent + 4)]);
    }
}

} // namespace
