// The whole program under a long stream of random keys and clicks: SortApp and
// its main loop on the scripted backend, films in a window that a display of
// the test's own loses at random points (soak_display.h), and a clock that
// never sleeps. Nothing may crash or leak, the settings and the results must
// stay valid throughout, the counts of every run of films exact, and the
// program may end only through the main dialog's Cancel once the stream is
// over.
//
// The stream is reproducible from its seed, printed with every failure; CI
// uses a fixed seed, TAVI_SOAK_SEED=<number> tries another. Fatal signals at
// random moments need the real program on a real terminal: the signal soak
// (tests/tools/signal_soak.cpp) runs it so.

#include "app/soak_display.h"
#include "app/sort_app.h"
#include "model/choices.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/clock/clock.h"
#include "platform/tui/button.h"
#include "platform/tui/check_boxes.h"
#include "platform/tui/data_record.h"
#include "platform/tui/dialog.h"
#include "platform/tui/hot_text.h"
#include "platform/window_client/window_device.h"
#include "support/memory_backend.h"
#include "support/program_records.h"
#include "ui/info_dialog.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t ciSeed = 19940601;
constexpr int actionCount = 100000;
constexpr int checkInterval = 250;

std::uint64_t soakSeed() {
    const char* text = std::getenv("TAVI_SOAK_SEED");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : ciSeed;
}

// Random choices that are the same for a seed on every standard library
// (the library's distributions are not).
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    std::mt19937_64 engine_;
};

// Never sleeps and keeps no record. Its time of day moves on at every
// reading, mostly by a few hundredths, now and then by up to two hours, so
// the measured times vary and cross minutes, hours and midnight.
class SoakClock final : public Clock {
  public:
    explicit SoakClock(std::uint64_t seed) : dice_(seed) {}

    TimeOfDay timeOfDay() override {
        constexpr int perDay = 24 * 60 * 60 * 100;
        hundredths_ =
            (hundredths_ + (dice_.chance(3) ? dice_.below(720000) : dice_.below(300))) % perDay;
        return {static_cast<std::uint16_t>(hundredths_ / 360000),
                static_cast<std::uint16_t>(hundredths_ / 6000 % 60),
                static_cast<std::uint16_t>(hundredths_ / 100 % 60),
                static_cast<std::uint16_t>(hundredths_ % 100)};
    }
    std::int64_t nowMicros() override { return micros_; }
    void sleepUntilMicros(std::int64_t deadline) override {
        micros_ = std::max(micros_, deadline);
        if (onSleep) {
            onSleep();
        }
    }

    std::function<void()> onSleep; // what goes on elsewhere while the program sleeps

  private:
    Dice dice_;
    int hundredths_ = 23 * 360000; // starts an hour before midnight
    std::int64_t micros_ = 0;
};

// What the soak needs around it: its clock, its display (served while the
// program sleeps; the headless device to fall back on), no drawing cost, each
// put back as it was afterwards with the program-wide records.
class SoakEnvironment {
  public:
    explicit SoakEnvironment(std::uint64_t seed) : clock_(seed), display_(seed + 1) {
        clock_.onSleep = [this] { display_.serve(); };
    }

    const SoakDisplay& display() const { return display_; }

    // Films in the soak's window, the headless device to fall back on, no
    // drawing cost.
    FilmStage stage() {
        return {
            .openDevice = [this](const gfx::FrameBuffer& buffer) -> std::unique_ptr<gfx::Device> {
                auto window = std::make_unique<gfx::WindowDevice>(runWindow_, nullptr);
                return window->open(buffer) ? std::move(window) : nullptr;
            },
            .markCostMicros = 0,
            .endRun = [this] { runWindow_.endRun(); }};
    }

  private:
    ScopedProgramRecords records_;
    SoakClock clock_;
    SoakDisplay display_;
    ScopedClock installedClock_{clock_};
    gfx::RunWindow runWindow_{display_.starter()};
};

enum class Scene { main, information, page, author, results, messageBox };

Scene sceneOf(const Dialog& dialog) {
    if (dynamic_cast<const InfoDialog*>(&dialog) != nullptr) {
        return Scene::information;
    }
    const std::string& title = dialog.title();
    if (title == "Menü") {
        return Scene::main;
    }
    if (title == "Auswertung") {
        return Scene::results;
    }
    if (title == "Autoreninfo") {
        return Scene::author;
    }
    return title == "Information" ? Scene::messageBox : Scene::page;
}

const char* sceneName(Scene scene) {
    switch (scene) {
    case Scene::main:
        return "main dialog";
    case Scene::information:
        return "information dialog";
    case Scene::page:
        return "text page";
    case Scene::author:
        return "author dialog";
    case Scene::results:
        return "results dialog";
    case Scene::messageBox:
        return "message box";
    }
    return "?";
}

// One key is one event, a click or a drag two (a press and its release).
using Action = std::vector<Event>;

Action gesture(Point press, Point release, int button = leftButton) {
    return {Event::mouse(EventKind::mouseDown, press, button),
            Event::mouse(EventKind::mouseUp, release, button)};
}

Action click(Point where) {
    return gesture(where, where);
}

// Where a click does something in the dialog: its buttons, its cluster items
// (checked boxes more often, so the selection often runs empty) and the close icon.
std::vector<Point> targetsOf(const Dialog& dialog, Dice& dice) {
    const Rect frame = dialog.screenBounds();
    std::vector<Point> targets{{frame.a.x + 3, frame.a.y}};
    for (std::size_t i = 0; i < dialog.childCount(); ++i) {
        const View* child = dialog.child(i);
        const Rect bounds = child->screenBounds();
        if (dynamic_cast<const Button*>(child) != nullptr) {
            targets.push_back({(bounds.a.x + bounds.b.x) / 2, bounds.a.y});
        } else if (const auto* cluster = dynamic_cast<const Cluster*>(child)) {
            int item = dice.below(cluster->itemCount());
            const auto* boxes = dynamic_cast<const CheckBoxes*>(child);
            if (boxes != nullptr && boxes->value() != 0 && dice.chance(70)) {
                while (!boxes->isChecked(item)) {
                    item = dice.below(cluster->itemCount());
                }
            }
            // Twice: the items are what changes the settings.
            targets.push_back({bounds.a.x + 2, bounds.a.y + item});
            targets.push_back({bounds.a.x + 2, bounds.a.y + item});
        }
    }
    return targets;
}

Action randomAction(const Dialog& dialog, Dice& dice) {
    // Esc twice as often as the other keys; Key::printable stands for Space.
    static const Key keys[] = {Key::tab,    Key::shiftTab, Key::up,       Key::down,
                               Key::left,   Key::right,    Key::home,     Key::end,
                               Key::pageUp, Key::pageDown, Key::enter,    Key::escape,
                               Key::escape, Key::del,      Key::insert,   Key::backspace,
                               Key::f1,     Key::f10,      Key::printable};
    static const std::u32string characters = U"abcdefghijklmnopqrstuvwxyzSIEMNKäöüß019 +~";
    const int kind = dice.below(100);
    if (kind < 35) {
        const Key key = keys[dice.below(std::size(keys))];
        return {key == Key::printable ? Event::printableKey(U' ') : Event::keyDown(key)};
    }
    if (kind < 47) {
        return {Event::printableKey(characters[dice.below(static_cast<int>(characters.size()))])};
    }
    if (kind < 60) {
        return {Event::printableKey(static_cast<char32_t>(U'a' + dice.below(26)), true)};
    }
    if (kind < 75) {
        return click({dice.below(80), dice.below(25)});
    }
    const std::vector<Point> targets = targetsOf(dialog, dice);
    const Point target = targets[dice.below(static_cast<int>(targets.size()))];
    if (kind < 80) {
        return gesture(target, {dice.below(80), dice.below(25)}); // dragged off, mostly
    }
    if (kind < 83) {
        return gesture(target, target, dice.chance(50) ? rightButton : middleButton);
    }
    return click(target);
}

// What an action does to the main dialog, as far as the soak must know.
enum class Outcome { stays, starts, opensInformation, ends };

Outcome outcomeOfCommand(int command) {
    switch (command) {
    case cmYes:
        return Outcome::starts;
    case cmOk:
        return Outcome::opensInformation;
    case cmCancel:
        return Outcome::ends;
    default:
        return Outcome::stays;
    }
}

bool onCloseIcon(const Dialog& dialog, Point where) {
    const Rect frame = dialog.screenBounds();
    return where.y == frame.a.y && where.x >= frame.a.x + 2 && where.x <= frame.a.x + 4;
}

// A button or the close icon acts when the left button is pressed and
// released on it.
Outcome gestureOutcome(const Dialog& dialog, const Event& press, const Event& release) {
    if (press.buttons != leftButton) {
        return Outcome::stays;
    }
    if (onCloseIcon(dialog, press.where) && onCloseIcon(dialog, release.where)) {
        return Outcome::ends;
    }
    for (std::size_t i = 0; i < dialog.childCount(); ++i) {
        const auto* button = dynamic_cast<const Button*>(dialog.child(i));
        if (button != nullptr && button->isOnFace(press.where) && button->isOnFace(release.where)) {
            return outcomeOfCommand(button->command());
        }
    }
    return Outcome::stays;
}

Outcome mainDialogOutcome(const Dialog& dialog, const Action& action) {
    const Event& event = action.front();
    const auto* focused = dynamic_cast<const Button*>(dialog.current());
    if (event.kind == EventKind::mouseDown) {
        return gestureOutcome(dialog, event, action.back());
    }
    if (event.key == Key::escape) {
        return Outcome::ends;
    }
    if (event.key == Key::enter) {
        return outcomeOfCommand(focused != nullptr ? focused->command()
                                                   : dialog.defaultButton()->command());
    }
    if (event.key != Key::printable) {
        return Outcome::stays;
    }
    if (event.character == U' ' && !event.alt) {
        return focused != nullptr ? outcomeOfCommand(focused->command()) : Outcome::stays;
    }
    for (std::size_t i = 0; i < dialog.childCount(); ++i) {
        const auto* button = dynamic_cast<const Button*>(dialog.child(i));
        if (button != nullptr && hotLetter(button->label()) == foldCase(event.character)) {
            return outcomeOfCommand(button->command());
        }
    }
    return Outcome::stays;
}

SortSettings liveSettings(const Dialog& mainDialog) {
    DataRecord record;
    mainDialog.getData(record);
    SortSettings settings;
    settings.countIndex = static_cast<std::int16_t>(record.readValue());
    settings.degreeIndex = static_cast<std::int16_t>(record.readValue());
    settings.algorithmMask = record.readValue();
    return settings;
}

// A run's cost in quadratic sorts of 1250 elements, the slow part of a timed
// run (the first eight algorithms are quadratic at least on some data); a
// film without drawing cost counts as one.
int runCost(const SortSettings& settings) {
    const int quadratic = std::popcount(static_cast<unsigned>(settings.algorithmMask & 0xFF));
    if (settings.countIndex < 4) {
        return settings.algorithmMask == 0 ? 0 : 1;
    }
    const int scale = elementCounts[settings.countIndex] / 1250;
    return scale * scale * quadratic;
}

void expectValid(const SortSettings& settings, const char* which) {
    EXPECT_GE(settings.countIndex, 0) << which;
    EXPECT_LT(settings.countIndex, countChoices) << which;
    EXPECT_GE(settings.degreeIndex, 0) << which;
    EXPECT_LT(settings.degreeIndex, degreeChoices) << which;
    EXPECT_EQ(settings.algorithmMask & 0xC000, 0) << which << ": bits 14 and 15";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Empty, or a decimal count without leading zeros.
bool isCountText(const std::string& text) {
    return text.empty() ||
           (std::all_of(text.begin(), text.end(), isDigit) && (text == "0" || text.front() != '0'));
}

// Empty, "--:--,--" or mm:ss,hh with minutes and seconds below 60.
bool isTimeText(const std::string& text) {
    if (text.empty() || text == "--:--,--") {
        return true;
    }
    return text.size() == 8 && text[2] == ':' && text[5] == ',' && isDigit(text[0]) &&
           text[0] < '6' && isDigit(text[1]) && isDigit(text[3]) && text[3] < '6' &&
           isDigit(text[4]) && isDigit(text[6]) && isDigit(text[7]);
}

void expectValidResults() {
    for (int c = 0; c < countChoices; ++c) {
        for (int d = 0; d < degreeChoices; ++d) {
            for (int r = 1; r <= resultRowCount; ++r) {
                const ResultRow& row = resultBlock(c, d).row(r);
                SCOPED_TRACE("block " + std::to_string(c) + "/" + std::to_string(d) + " row " +
                             std::to_string(r));
                for (const std::string* text :
                     {&row.comparisonsText, &row.operationsText, &row.timeText}) {
                    ASSERT_LE(text->size(), std::size_t{maxResultTextLength}) << *text;
                }
                ASSERT_TRUE(isCountText(row.comparisonsText)) << row.comparisonsText;
                ASSERT_TRUE(isCountText(row.operationsText)) << row.operationsText;
                ASSERT_TRUE(isTimeText(row.timeText)) << row.timeText;
                if (r > 14) {
                    ASSERT_TRUE(row.comparisonsText.empty() && row.operationsText.empty() &&
                                row.timeText.empty())
                        << "the row belongs to no algorithm";
                }
            }
        }
    }
}

// Feeds the random actions one by one, each chosen for the dialog that is
// open when the program asks for it, with the checks at intervals.
class Soak {
  public:
    Soak(MemoryBackend& backend, std::uint64_t seed) : backend_(backend), dice_(seed) {}

    void start() {
        backend_.then([this] { next(); });
    }

    bool streamOver() const { return fed_ == actionCount; }
    const std::map<Scene, int>& scenes() const { return scenes_; }
    int runs() const { return runs_; }
    int expensiveRuns() const { return expensiveRuns_; }

  private:
    static constexpr int cheapRun = 4;          // up to four quadratic sorts of 1250
    static constexpr int expensiveBudget = 160; // in all, beyond the cheap runs
    static constexpr int runChancePercent = 10; // of a start the dice offered
    static constexpr int expensiveChancePercent = 5;

    void next() {
        const Dialog* dialog = Application::instance()->modalView();
        ASSERT_NE(dialog, nullptr) << "the program asks for events outside a dialog";
        const Scene scene = sceneOf(*dialog);
        ++scenes_[scene];
        if (scene == Scene::results && lastScene_ != Scene::results) {
            SCOPED_TRACE("results after " + std::to_string(fed_) + " actions");
            expectFilmCountsExact();
        }
        lastScene_ = scene;
        if (fed_ % checkInterval == 0) {
            check(*dialog, scene);
        }
        if (fed_ == actionCount) {
            check(*dialog, scene);
            return; // the backend answers Esc from now on
        }
        Action action = randomAction(*dialog, dice_);
        while (scene == Scene::main && !acceptedInMainDialog(*dialog, action)) {
            action = randomAction(*dialog, dice_);
        }
        ++fed_;
        for (const Event& event : action) {
            backend_.add(event);
        }
        backend_.then([this] { next(); });
    }

    // The stream never ends the program; runs are rare, the costly ones rarer.
    bool acceptedInMainDialog(const Dialog& dialog, const Action& action) {
        const Outcome outcome = mainDialogOutcome(dialog, action);
        if (outcome == Outcome::ends) {
            return false;
        }
        if (outcome != Outcome::starts) {
            return true;
        }
        if (!dice_.chance(runChancePercent)) {
            return false;
        }
        const int cost = runCost(liveSettings(dialog));
        if (cost > cheapRun) {
            if (cost > expensiveBudget - expensiveSpent_ || !dice_.chance(expensiveChancePercent)) {
                return false;
            }
            expensiveSpent_ += cost;
            ++expensiveRuns_;
        }
        ++runs_;
        return true;
    }

    void check(const Dialog& dialog, Scene scene) {
        SCOPED_TRACE(std::string("after ") + std::to_string(fed_) + " actions, in the " +
                     sceneName(scene));
        expectValid(sortSettings, "SortSettings");
        if (scene == Scene::main) {
            expectValid(liveSettings(dialog), "main dialog");
        }
        expectValidResults();
    }

    MemoryBackend& backend_;
    Dice dice_;
    int fed_ = 0;
    int runs_ = 0;
    int expensiveRuns_ = 0;
    int expensiveSpent_ = 0;
    std::map<Scene, int> scenes_;
    Scene lastScene_ = Scene::main;
};

TEST(Soak, RandomKeysAndClicksThroughTheWholeProgram) {
    const std::uint64_t seed = soakSeed();
    SCOPED_TRACE("soak seed " + std::to_string(seed) +
                 " (repeat with TAVI_SOAK_SEED=" + std::to_string(seed) + ")");
    RecordProperty("seed", std::to_string(seed));
    SoakEnvironment environment(seed);
    MemoryBackend backend;
    Soak soak(backend, seed);
    soak.start();
    const auto began = std::chrono::steady_clock::now();
    {
        SortApp app(backend, environment.stage());
        app.mainLoop();
    }
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    EXPECT_TRUE(soak.streamOver()) << "the program ended before the stream was over";
    EXPECT_TRUE(backend.scriptDone());
    EXPECT_GE(backend.escapesAfterScript(), 1);
    EXPECT_LE(backend.escapesAfterScript(), 3) << "Esc from any dialog reaches the end in three";
    expectValid(sortSettings, "SortSettings at the end");
    expectValidResults();
    // The stream went everywhere: every dialog was open at some time.
    for (Scene scene : {Scene::main, Scene::information, Scene::page, Scene::author, Scene::results,
                        Scene::messageBox}) {
        EXPECT_GT(soak.scenes().count(scene), 0U) << sceneName(scene) << " never opened";
    }
    // The display went every way it can go.
    const SoakDisplay& display = environment.display();
    EXPECT_GT(display.losses, 0) << "no window lost during a film";
    EXPECT_GT(display.stalls, 0) << "no window that stopped answering";
    EXPECT_GT(display.refusals, 0) << "no window refused";
    std::cout << "soak seed " << seed << ": " << soak.runs() << " runs (" << soak.expensiveRuns()
              << " costly) in " << seconds << " s; " << display.starts << " windows, "
              << display.losses << " lost, " << display.stalls << " stalled, " << display.refusals
              << " refused; actions per dialog:";
    for (const auto& [scene, actions] : soak.scenes()) {
        std::cout << " " << sceneName(scene) << " " << actions;
    }
    std::cout << "\n";
}

} // namespace
