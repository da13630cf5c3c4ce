/*
 * Follows input and text around a sorting film, from a typed key to a command and from a view to
 * its status line. Window key presses become text-key events through toKeyEvent, and filmCommandOf
 * picks the film's commands out of such events. A host test then feeds window keys and terminal
 * events in together and reads back from the Application what was no command. The status tests
 * fill a FilmView by hand, pass it to filmStatusText and compare the joined line, the single items
 * or the text cut to a terminal's width.
 */
#include "app/film_input.h"
#include "app/film_keys.h"
#include "app/film_status_text.h"
#include "app/sort_film_host.h"
#include "model/algorithm_catalogue.h"
#include "platform/terminal_film/terminal_film_status_line.h"
#include "platform/text/utf8.h"
#include "support/memory_backend.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Space is where the two sides differ in shape: the window sends a key code of its own with
// character 0, while the event is a printable blank. Enter, Tab and the arrows keep character 0,
// and Alt has to survive on letters and on Space alike.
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

// Letters work in both cases but not with Alt: Alt+f, Alt+t and Alt+p give nullopt. The next test
// shows input that is no command going on to the application, so a key wrongly taken as a command
// would be lost to the dialogs.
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

// Seven inputs go in, two from the window and five from the terminal; three come out as commands
// and four as events. Both results put the window first: + comes before p, and the window's Enter
// before the terminal's a.
TEST(FilmKeys, TheFilmsHostGivesItsCommandsAndOtherInputToTheApplicationInItsOrder) {
    MemoryBackend backend;
    Application app(backend);
    FilmStage stage;
    // Returns the same five events at each poll, so the expected lists hold for a single call of
    // input.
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
    // What remains once +, p and Left are taken out: the window's Enter, then a, the click and Esc
    // from the terminal. The click carries no key, hence Key::none in the third place.
    const std::vector<EventKind> kinds{EventKind::keyDown, EventKind::keyDown, EventKind::mouseDown,
                                       EventKind::keyDown};
    const std::vector<Key> keys{Key::enter, Key::printable, Key::none, Key::escape};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Event event = app.getEvent();
        EXPECT_EQ(event.kind, kinds[i]) << i;
        EXPECT_EQ(event.key, keys[i]) << i;
    }
    // Had p or + been passed on as well as turned into a command, a further read could return it
    // with its character instead of 0.
    EXPECT_EQ(app.getEvent().character, 0u) << "then the backend's: its used-up script's Esc";
}

// Reduces the items to their texts, in order, so that a test can compare them with a plain list of
// strings.
std::vector<std::string> textsOf(const std::vector<gfx::StatusItem>& items) {
    std::vector<std::string> texts;
    for (const gfx::StatusItem& item : items) {
        texts.push_back(item.text);
    }
    return texts;
}

// The same view is changed from step to step, so later expectations build on the earlier values.
// At the default speed no speed item appears; exponent -1 adds ×½ behind the step.
TEST(FilmStatusText, NameCountsStepAndKeysFromTheFilmsStart) {
    gfx::FilmView view;
    view.step = 89;
    view.counts = {1234, 567};
    EXPECT_EQ(gfx::statusLine(filmStatusText("Bubble Sort", view, false)),
              "Bubble Sort – Vergleiche 1234 – Operationen 567 – Schritt 89   "
              "(P Pause · ←/→ Schritt · +/− Tempo · T Ton)");
    // Passing true as the last argument adds the L key at the end of the list; the call above with
    // false leaves it out.
    EXPECT_EQ(textsOf(filmStatusText("Quick Sort (rekursiv)", view, true).keys),
              (std::vector<std::string>{"P Pause", "←/→ Schritt", "+/− Tempo", "T Ton",
                                        "L Lehransicht"}));
    view.speed = -1;
    view.paused = true;
    EXPECT_EQ(textsOf(filmStatusText("Bubble Sort", view, false).items),
              (std::vector<std::string>{"Vergleiche 1234", "Operationen 567", "Schritt 89", "×½",
                                        "Pause"}));
    // The view is still slowed and paused from above, so the notice has to come after both to be
    // the last item.
    view.notice = gfx::FilmNotice::oldestStep;
    EXPECT_EQ(filmStatusText("Heap Sort (top down)", view, false).items.back().text,
              "Kein älterer Schritt gespeichert");
}

TEST(FilmStatusText, WhileSoundIsOnItSaysSoOrWhyTheFilmIsSilent) {
    gfx::FilmView view;
    view.step = 3;
    view.sound = true;
    EXPECT_EQ(gfx::statusLine(filmStatusText("Shell Sort", view, false)),
              "Shell Sort – Vergleiche 0 – Operationen 0 – Schritt 3 – Ton an   "
              "(P Pause · ←/→ Schritt · +/− Tempo · T Ton)");
    const struct {
        gfx::SoundFault fault;
        const char* note;
    } faults[] = {
        {gfx::SoundFault::noAudioDevice, "Kein Ton: kein Audiogerät"},
        {gfx::SoundFault::noProgram, "Kein Ton: tavi-window fehlt"},
        {gfx::SoundFault::noSdl, "Kein Ton: SDL2 fehlt"},
        {gfx::SoundFault::broken, "Kein Ton: tavi-window versagt"},
    };
    // Sound stays on through the loop and just the fault changes: each reason has to take the
    // place of "Ton an", not stand beside it.
    for (const auto& f : faults) {
        view.soundFault = f.fault;
        const std::vector<std::string> items =
            textsOf(filmStatusText("Shell Sort", view, false).items);
        EXPECT_EQ(items.back(), f.note);
        EXPECT_EQ(std::count(items.begin(), items.end(), "Ton an"), 0);
    }
    // Switched off: the status is the plain program's again.
    view.sound = false;
    // At this point view still holds the last fault of the loop. Its equality with a view that had
    // none shows that a fault is passed over while sound is off.
    gfx::FilmView plain;
    plain.step = 3;
    EXPECT_EQ(filmStatusText("Shell Sort", view, false),
              filmStatusText("Shell Sort", plain, false));
}

// Whether the line, blanks at its end cut off, is the parts in their order
// with some of them left out, joined by the separator: no part cut.
bool isWholePartsOf(std::u32string line, const std::vector<std::string>& parts,
                    const std::u32string& separator) {
    // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0: the whole line
    // goes, and the empty rest counts as every part left out.
    line.erase(line.find_last_not_of(U' ') + 1);
    std::size_t at = 0;
    for (const std::string& part : parts) {
        // The separator is left off until a first part has matched, so the leading parts may be
        // missing too. With parts A, B, C and the line "A – C", A moves at to 1, B fails, and " –
        // C" moves it to 5, the line's end.
        const std::u32string text = (at == 0 ? U"" : separator) + decodeUtf8(part);
        // A match has to be followed by the line's end or a separator; otherwise "Schritt 8" would
        // pass for the start of "Schritt 89". The second compare runs after the first has matched,
        // which keeps its start position inside the line.
        if (line.compare(at, text.size(), text) == 0 &&
            (at + text.size() == line.size() ||
             line.compare(at + text.size(), separator.size(), separator) == 0)) {
            at += text.size();
        }
    }
    // A cut or unknown part matches nothing, so at stops short of the end.
    return at == line.size();
}

// Everything that adds an item is set at once: large counts and step, a speed of ×1/16, the pause,
// a notice and a sound fault. The labels differ in length, so each algorithm is tried at each
// width from 80 to 200.
TEST(FilmStatusText, TheLongestStatusFitsEveryTerminalWidthInWholeItems) {
    gfx::FilmView view;
    view.step = 9999999;
    view.counts = {179700, 359400};
    view.speed = -4;
    view.paused = true;
    view.notice = gfx::FilmNotice::oldestStep;
    view.sound = true;
    view.soundFault = gfx::SoundFault::broken;
    for (const AlgorithmEntry& entry : algorithmCatalogue) {
        const gfx::FilmStatus status = filmStatusText(entry.label, view, true);
        // The name goes first because the line starts with it and joins it to the items by the
        // same separator.
        std::vector<std::string> parts{status.name};
        for (const std::string& text : textsOf(status.items)) {
            parts.push_back(text);
        }
        for (int columns = 80; columns <= 200; ++columns) {
            const std::u32string line = gfx::terminalStatusText(status, columns);
            const std::u32string keys = gfx::terminalKeysText(status, columns);
            // The line has to fill the width exactly; the blanks that pad it are what
            // isWholePartsOf cuts off first.
            ASSERT_EQ(line.size(), static_cast<std::size_t>(columns));
            ASSERT_TRUE(isWholePartsOf(line, parts, U" – ")) << entry.label << " " << columns;
            ASSERT_TRUE(isWholePartsOf(keys, textsOf(status.keys), U" · ")) << columns;
            ASSERT_NE(line.find(U"Pause – Kein älterer Schritt gespeichert"), std::u32string::npos)
                << "held and the notice stay at every width";
        }
        EXPECT_TRUE(gfx::terminalKeysText(status, 80)
                        .starts_with(U"P Pause · ←/→ Schritt · +/− Tempo · T Ton · L Lehransicht"))
            << "every key at 80";
        // The loop also accepts a line that leaves the sound fault out, so its presence at the
        // widest size needs a check of its own.
        EXPECT_NE(gfx::terminalStatusText(status, 200).find(U"Kein Ton"), std::u32string::npos)
            << "all of it at 200";
    }
}

TEST(FilmStatusText, SpeedsFromOneTwoHundredFiftySixthToSixteen) {
    const std::vector<std::string> texts{"×1/256", "×1/128", "×1/64", "×1/32", "×1/16",
                                         "×1/8",   "×¼",     "×½",    "×1",    "×2",
                                         "×4",     "×8",     "×16"};
    // Adding 8 turns the exponents -8 to 4 into the indices 0 to 12: -8 finds ×1/256, 0 finds ×1
    // at index 8, and 4 finds ×16.
    for (int exponent = -8; exponent <= 4; ++exponent) {
        EXPECT_EQ(speedText(exponent), texts[static_cast<std::size_t>(exponent + 8)]);
    }
}

} // namespace
