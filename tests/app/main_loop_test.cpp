/*
 * Drives the application through its main dialog with scripted keys and clicks. A test queues the
 * whole script on the backend first and then calls mainLoop; callbacks given to then run inside
 * the loop at their place between the inputs, so they see the screen of that moment. Choices are
 * checked twice, as markers on the screen and in the program-wide sortSettings. The expectations
 * count from the starting choice of count 3, degree 0 and the first algorithm.
 */
#include "app/film_keys.h"
#include "app_session.h"
#include "model/result_table.h"
#include "model/sort_settings.h"
#include "platform/display/key_press.h"
#include "screen/film_observer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Added to the lines of the items and buttons below, which are counted from the desktop's first
// line rather than the screen's.
constexpr int top = AppSession::desktopTop;

// Screen positions of the main dialog's items and buttons.
Point countItem(int i) {
    // Items stand one to a line and i counts from 0, so countItem(0) is the choice of 50 elements.
    return {8, 6 + i + top};
}
Point degreeItem(int i) {
    return {30, 6 + i + top};
}
// Here i is also the algorithm's bit in the mask: a click on algorithmItem(11) switches 1 << 11.
Point algorithmItem(int i) {
    return {60, 6 + i + top};
}
const Point startButton{34, 15 + top};
const Point endeButton{34, 18 + top};
const Point informationButton{10, 18 + top};
const Point closeIcon{3, top};

void click(MemoryBackend& backend, Point p) {
    backend.click(p.x, p.y);
}

struct Settings {
    int countIndex;
    int degreeIndex;
    // Bit i stands for the check box on line i: 1 is the first alone, 0 none.
    int mask;
};

// Reads the settings and not the screen, so it also works after mainLoop has returned and the
// dialog is gone.
void expectSettings(const Settings& expected) {
    EXPECT_EQ(sortSettings.countIndex, expected.countIndex);
    EXPECT_EQ(sortSettings.degreeIndex, expected.degreeIndex);
    EXPECT_EQ(sortSettings.algorithmMask, expected.mask);
}

// The markers the main dialog shows are those of the settings.
void expectShown(const AppSession& session, const Settings& expected) {
    // The main dialog has to be in front, so this belongs in a callback while the loop runs.
    EXPECT_EQ(session.modalTitle(), "Menü");
    // Lines other than the chosen one have to show an empty marker, so a second dot in a group
    // fails as well.
    for (int i = 0; i < 7; ++i) {
        const bool count = i == expected.countIndex;
        const bool degree = i == expected.degreeIndex;
        EXPECT_TRUE(session.showsAt(2, 6 + i + top, count ? " (•) " : " ( ) ")) << i;
        EXPECT_TRUE(session.showsAt(20, 6 + i + top, degree ? " (•) " : " ( ) ")) << i;
    }
    for (int i = 0; i < 14; ++i) {
        // The shift binds tighter than &, so this tests bit i: for 1 | 1 << 11 it is true at i = 0
        // and i = 11.
        const bool checked = (expected.mask >> i & 1) != 0;
        EXPECT_TRUE(session.showsAt(49, 6 + i + top, checked ? " [X] " : " [ ] ")) << i;
    }
}

TEST(MainLoop, EndsOnEndeEscAndTheCloseIconAndKeepsWhatWasChosen) {
    const struct {
        std::string name;
        std::function<void(MemoryBackend&)> input;
    } endings[] = {
        {"Esc", [](MemoryBackend& b) { b.press(Key::escape); }},
        {"Alt+E", [](MemoryBackend& b) { b.alt(U'e'); }},
        {"a click on Ende", [](MemoryBackend& b) { click(b, endeButton); }},
        {"Enter on Ende", [](MemoryBackend& b) { b.press(Key::shiftTab).press(Key::enter); }},
        {"a click on the close icon", [](MemoryBackend& b) { click(b, closeIcon); }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        AppSession session;
        int dialogsShown = 0;
        // Down moves the count from 3 to 4 before the ending, so that there is a changed choice to
        // keep, hence {4, 0, 1} below. The callback before it is queued once and shows that the
        // script got going.
        session.backend.then([&] { ++dialogsShown; }).press(Key::down);
        ending.input(session.backend);
        session.app.mainLoop();
        EXPECT_EQ(dialogsShown, 1);
        EXPECT_EQ(session.backend.escapesAfterScript(), 0) << "ended at once, no confirmation";
        EXPECT_EQ(session.app.modalView(), nullptr);
        expectSettings({4, 0, 1});
    }
}

TEST(MainLoop, StartAndInformationBringTheMainDialogBack) {
    // A start leads through the film to "Auswertung", so that is the first title seen after it;
    // the information button opens its dialog directly.
    const struct {
        std::string name;
        std::function<void(MemoryBackend&)> input;
        std::string opened;
    } actions[] = {
        {"Alt+I", [](MemoryBackend& b) { b.alt(U'i'); }, "Information"},
        {"a click on Information", [](MemoryBackend& b) { click(b, informationButton); },
         "Information"},
        {"Enter on the element counts", [](MemoryBackend& b) { b.press(Key::enter); },
         "Auswertung"},
        {"Enter on the check boxes",
         [](MemoryBackend& b) { b.press(Key::tab, 2).press(Key::enter); }, "Auswertung"},
        {"a click on Start", [](MemoryBackend& b) { click(b, startButton); }, "Auswertung"},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        AppSession session;
        std::vector<std::string> titles;
        const auto note = [&] { titles.push_back(session.modalTitle()); };
        click(session.backend, countItem(0)); // 50 elements: a short film
        action.input(session.backend);
        // The first Esc closes the opened dialog and the second the main dialog. Each title is
        // noted just before the Esc that closes it.
        session.backend.then(note).press(Key::escape).then(note).press(Key::escape);
        session.app.mainLoop();
        EXPECT_EQ(titles, (std::vector<std::string>{action.opened, "Menü"}));
        EXPECT_EQ(session.backend.escapesAfterScript(), 0);
    }
}

TEST(MainLoop, ChoicesSurviveARunTheInformationDialogAndTheMessageBox) {
    AppSession session;
    MemoryBackend& script = session.backend;
    const Settings chosen{0, 5, 1 | 1 << 11};
    // A second click on items 0 and 11 unchecks both. With nothing checked, the next start brings
    // the message box instead of a run.
    const Settings cleared{0, 5, 0};
    // Filled by the callbacks and compared after the loop, so a callback that did not run or ran
    // out of order shows up.
    std::vector<std::string> seen;
    click(script, countItem(0));
    click(script, degreeItem(5));
    click(script, algorithmItem(11));
    script.alt(U's').then([&] {
        seen.push_back(session.modalTitle());
        EXPECT_TRUE(session.showsAt(4, 21 + top, "  Feldstatus: konstant"));
        EXPECT_TRUE(session.showsAt(4, 20 + top, "Feldelemente: 50 "));
    });
    script.press(Key::escape).then([&] {
        seen.push_back("after the run");
        expectShown(session, chosen);
        expectSettings(chosen);
    });
    script.alt(U'i').then([&] { seen.push_back(session.modalTitle()); });
    script.press(Key::escape).then([&] {
        seen.push_back("after the information dialog");
        expectShown(session, chosen);
    });
    click(script, algorithmItem(0));
    click(script, algorithmItem(11));
    // The message box bears the same title as the information dialog, so its bounds have to tell
    // the two apart.
    script.alt(U's').then([&] {
        seen.push_back(session.modalTitle());
        EXPECT_EQ(session.app.modalView()->bounds(), Rect(20, 7, 60, 16)) << "the message box";
    });
    script.press(Key::enter).then([&] {
        seen.push_back("after the message box");
        expectShown(session, cleared);
        expectSettings(cleared);
    });
    script.press(Key::escape);
    session.app.mainLoop();
    EXPECT_EQ(seen, (std::vector<std::string>{"Auswertung", "after the run", "Information",
                                              "after the information dialog", "Information",
                                              "after the message box"}));
    EXPECT_EQ(script.escapesAfterScript(), 0);
    expectSettings(cleared);
    // Rows count from 1: bits 0 and 11 of the run fill rows 1 and 12, while row 2 stays empty
    // because its algorithm was not checked. The results are still there after the later start
    // with an empty mask.
    const ResultBlock& block = resultBlock(0, 5);
    EXPECT_FALSE(block.row(1).comparisonsText.empty());
    EXPECT_FALSE(block.row(12).comparisonsText.empty());
    EXPECT_TRUE(block.row(2).comparisonsText.empty());
}

TEST(MainLoop, TitleAndStatusLinesIgnoreF10KeysAndClicks) {
    // The number of Tab presses before the test input, so that it is tried with the focus on three
    // different controls; 0 leaves the focus where it starts.
    for (int focusSteps : {0, 3, 5}) {
        SCOPED_TRACE("focus on control " + std::to_string(focusSteps));
        AppSession session;
        std::vector<std::string> before;
        int focused = -1;
        // The picture and the focus are taken inside the loop, after the Tabs and before the keys
        // under test; the second callback compares against them.
        session.backend.press(Key::tab, focusSteps).then([&] {
            before = session.screenCells();
            focused = session.focusedIndex();
        });
        session.backend.press(Key::f10).press(Key::f1).alt(U't').alt(U'x');
        for (int x : {0, 1, 24, 36, 40, 44, 79}) {
            session.backend.click(x, 0).click(x, 24);
        }
        session.backend.then([&] {
            EXPECT_EQ(session.modalTitle(), "Menü");
            EXPECT_EQ(session.focusedIndex(), focused);
            EXPECT_EQ(session.screenCells(), before);
        });
        session.backend.press(Key::escape);
        session.app.mainLoop();
        EXPECT_EQ(session.backend.escapesAfterScript(), 0) << "the Esc of the script ended it";
        expectSettings({3, 0, 1});
    }
}

// Types a key into the film window once a film is on screen.
class KeyDuringFilm final : public FilmObserver {
  public:
    // Registering in the initialiser list also yields the observer that was set before. previous_
    // is declared last, so the key and the queue are in place before an event can arrive.
    KeyDuringFilm(gfx::KeyPress key, TypedKeys& typed)
        : key_(key), typed_(typed), previous_(setFilmObserver(this)) {}
    // Puts the earlier observer back, so such objects have to end in the reverse order of their
    // making. A copy would do this a second time, which is why copying is deleted.
    ~KeyDuringFilm() override { setFilmObserver(previous_); }
    KeyDuringFilm(const KeyDuringFilm&) = delete;
    KeyDuringFilm& operator=(const KeyDuringFilm&) = delete;

    void onFilmEvent(const FilmEvent& event) override {
        // The key is queued at the title event and not before the run, so it arrives while a film
        // is showing.
        if (event.kind == FilmEvent::title) {
            typed_.waiting.push_back(key_);
        }
    }

  private:
    gfx::KeyPress key_;
    // Belongs to the session; the test declares the typist after it, so the typist goes first.
    TypedKeys& typed_;
    FilmObserver* previous_;
};

TEST(MainLoop, KeysTypedDuringAFilmReachTheResultsDialog) {
    using K = gfx::KeyCode;
    // Esc, Enter, Alt+M and Space close the results dialog before the script's callback runs,
    // which then finds the main dialog. Tab leaves the results open.
    const struct {
        std::string name;
        gfx::KeyPress key;
        std::string dialogAfterTheRun;
    } cases[] = {
        {"Esc", {K::escape, 0, false}, "Menü"},        {"Enter", {K::enter, 0, false}, "Menü"},
        {"Alt+M", {K::character, U'm', true}, "Menü"}, {"Space", {K::space, 0, false}, "Menü"},
        {"Tab", {K::tab, 0, false}, "Auswertung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppSession session;
        KeyDuringFilm typist(c.key, session.typed);
        std::string title;
        click(session.backend, countItem(0));
        // The script holds no Esc; once it is used up, the backend supplies those that end the
        // loop.
        session.backend.alt(U's').then([&] { title = session.modalTitle(); });
        session.app.mainLoop();
        EXPECT_EQ(title, c.dialogAfterTheRun);
        // "Menü" would also be the title if no run had started, so the result row is checked too.
        EXPECT_FALSE(resultBlock(0, 0).row(1).comparisonsText.empty()) << "the run took place";
    }
}

} // namespace
