#include "platform/tui/desktop.h"
#include "platform/tui/menu_bar.h"
#include "platform/tui/palette.h"
#include "platform/tui/status_line.h"
#include "tui_fixture.h"

#include <gtest/gtest.h>

namespace {

// The frame characters take several bytes each in UTF-8, so the std::string constructor that
// repeats one char cannot build these lines.
std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// An application with its own title and status lines, created by its hooks
// from its constructor.
class TitledApplication : public Application {
  public:
    // The flag must be set before init(), since both hooks read it. init() is called here because
    // virtual calls reach these overrides only once the base constructor is done.
    TitledApplication(Backend& backend, bool barsEnabled) : Application(backend) {
        barsEnabled_ = barsEnabled;
        init();
    }

  protected:
    MenuBar* initMenuBar(const Rect& line) override {
        // The blank first entry has no command and only pushes the title to the right: 21 and 11
        // blanks plus four columns added by the bar start it at column 36.
        auto* bar = new MenuBar(line, {{std::string(21, ' ')}, {"           TAVI (TM)", 150}});
        bar->setDisabled(!barsEnabled_);
        return bar;
    }
    StatusLine* initStatusLine(const Rect& line) override {
        // Without a key and with command 0 the second entry is plain text.
        return new StatusLine(
            line, {{"TAVI (TM) vom TAVI-Team"},
                   {"SP ZM", barsEnabled_ ? Key::f1 : Key::none, barsEnabled_ ? 151 : 0}});
    }

  private:
    bool barsEnabled_ = false;
};

// Records the commands that reach it and do not end it.
class RecordingDialog : public Dialog {
  public:
    RecordingDialog() : Dialog(Rect(0, 0, 80, 23), "Menü") {
        insert(new Button(Rect(26, 15, 43, 17), "~S~tart", cmYes, Button::isDefault));
    }
    std::vector<int> commands;

    void handleEvent(Event& event) override {
        // The base class goes first, so a command it has already used up is not recorded.
        Dialog::handleEvent(event);
        if (event.kind == EventKind::command) {
            commands.push_back(event.command);
            event.clear();
        }
    }
};

TEST(ApplicationTest, DerivedHooksDrawTheTitleAndStatusLines) {
    MemoryBackend backend;
    TitledApplication app(backend, false);
    EXPECT_EQ(Application::instance(), &app);
    ASSERT_NE(app.menuBar(), nullptr);
    EXPECT_EQ(app.menuBar()->entries().size(), 2U);
    EXPECT_GE(backend.flushes(), 1) << "the lines are shown at once";
    const std::string title = backend.line(0);
    EXPECT_EQ(title, std::string(36, ' ') + "TAVI (TM)" + std::string(35, ' '));
    for (int x = 0; x < ScreenBuffer::width; ++x) {
        EXPECT_EQ(backend.attribute(x, 0), palette::menuNormal) << x;
    }
    // Each entry has a blank on both sides: the first text fills columns 1 to 23 and "SP ZM"
    // columns 26 to 30, where the clicks at column 28 land.
    EXPECT_EQ(backend.line(24), " TAVI (TM) vom TAVI-Team  SP ZM " + std::string(48, ' '));
    EXPECT_EQ(backend.character(0, 1), U'░');
    EXPECT_EQ(backend.character(79, 23), U'░');
}

TEST(ApplicationTest, DisabledTitleLineAndPlainStatusLineIgnoreKeysAndClicks) {
    MemoryBackend backend;
    TitledApplication app(backend, false);
    RecordingDialog d;
    backend.press(Key::f10).click(40, 0).click(2, 0).click(5, 24).click(28, 24);
    backend.alt(U't').press(Key::f1).then([&] {
        EXPECT_EQ(app.modalView(), &d);
        EXPECT_TRUE(d.commands.empty());
        EXPECT_EQ(backend.line(0), std::string(36, ' ') + "TAVI (TM)" + std::string(35, ' '));
    });
    // Nothing in the script closes the dialog; the single Esc counted after its end does, which
    // gives cmCancel.
    EXPECT_EQ(app.execView(&d), cmCancel);
    EXPECT_EQ(backend.escapesAfterScript(), 1);
}

TEST(ApplicationTest, EnabledLinesIssueTheCommandsOfTheirEntries) {
    MemoryBackend backend;
    TitledApplication app(backend, true);
    RecordingDialog d;
    backend.click(40, 0).click(10, 0).click(28, 24).press(Key::f1);
    app.execView(&d);
    // The click at column 40 hits the title and gives 150, the one at column 10 hits the blank
    // entry and gives nothing; the status entry gives 151 once by click and once by F1.
    EXPECT_EQ(d.commands, (std::vector<int>{150, 151, 151}));
}

TEST(ApplicationTest, BaseApplicationInitialisesOnFirstUse) {
    MemoryBackend backend;
    // The plain constructor creates no desktop; execView makes up for it before it shows the
    // dialog.
    Application app(backend);
    EXPECT_EQ(app.desktop(), nullptr);
    Dialog d(Rect(0, 0, 80, 23), "Menü");
    app.execView(&d);
    ASSERT_NE(app.desktop(), nullptr);
    EXPECT_EQ(app.desktop()->bounds(), Rect(0, 1, 80, 24));
}

TEST(ApplicationTest, InstanceIsClearedWithTheApplication) {
    {
        // The backend is declared first so that it outlives the application that refers to it.
        MemoryBackend backend;
        Application app(backend);
        EXPECT_EQ(Application::instance(), &app);
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

using ApplicationScreenTest = TuiTest;

TEST_F(ApplicationScreenTest, MessageBoxIsCentredWithTitleTextAndOkButton) {
    backend.then([&] {
        // 40 x 9 centred on the desktop: desktop (20,7)-(60,16), screen lines 8 to 16.
        EXPECT_EQ(backend.text(20, 8, 40),
                  "╔═[■]" + repeat("═", 8) + " Information " + repeat("═", 13) + "╗");
        EXPECT_EQ(backend.text(20, 16, 40), "╚" + repeat("═", 38) + "╝");
        // The leading \3 of the message centres each wrapped line in 35 columns: 27 columns of
        // text leave 4 on each side, and 22 leave 6 on the left and 7 on the right.
        EXPECT_EQ(backend.text(23, 10, 35), "    Sie müssen mindestens einen    ");
        EXPECT_EQ(backend.text(23, 11, 35), "      Algorithmus auswählen.       ");
        EXPECT_EQ(backend.text(35, 14, 10), "    OK   ▄");
        // The hot letter is K at column 40; O at column 39 has the colour of the focused button.
        EXPECT_EQ(backend.attribute(40, 14), palette::buttonShortcut);
        EXPECT_EQ(backend.attribute(39, 14), palette::buttonFocused);
    });
    backend.press(Key::enter);
    EXPECT_EQ(app.messageBox("\3Sie müssen mindestens einen Algorithmus auswählen.", 40, 9), cmOk);
    EXPECT_EQ(backend.escapesAfterScript(), 0);
    EXPECT_EQ(app.modalView(), nullptr);
    // This cell lay inside the box, so the desktop pattern here shows that the area was redrawn.
    EXPECT_EQ(backend.character(30, 12), U'░') << "the box is gone";
}

TEST_F(ApplicationScreenTest, MessageBoxEndsWithCancelOnEsc) {
    backend.press(Key::escape);
    EXPECT_EQ(app.messageBox("Text", Rect(10, 5, 50, 14)), cmCancel);
}

TEST_F(ApplicationScreenTest, WindowInsertedOverEverythingInScreenCoordinates) {
    SettingsDialog s;
    auto* progress = new Dialog(Rect(10, 10, 70, 15), "");
    progress->insert(new StaticText(Rect(2, 2, 58, 3), "\3Bubble Sort"));
    backend.then([&] {
        const int before = backend.flushes();
        app.insert(progress);
        EXPECT_EQ(backend.flushes(), before + 1) << "drawn at once";
        EXPECT_EQ(backend.text(10, 10, 6), "╔═[■]═");
        EXPECT_EQ(backend.text(12, 12, 56),
                  std::string(22, ' ') + "Bubble Sort" + std::string(23, ' '));
        // The shadow: two columns on the right, one line below, shifted by two.
        EXPECT_EQ(backend.attribute(70, 11), palette::shadow);
        EXPECT_EQ(backend.attribute(71, 15), palette::shadow);
        EXPECT_EQ(backend.attribute(12, 15), palette::shadow);
        EXPECT_NE(backend.attribute(11, 15), palette::shadow);
        EXPECT_NE(backend.attribute(70, 10), palette::shadow);
        app.destroy(progress);
        EXPECT_EQ(backend.flushes(), before + 2) << "taken off at once";
        EXPECT_EQ(backend.line(10).find("╔"), std::string::npos);
        EXPECT_NE(backend.attribute(71, 15), palette::shadow);
    });
    app.execView(s.dialog.get());
    EXPECT_EQ(app.childCount(), 3U) << "title line, desktop, status line";
}

TEST_F(ApplicationScreenTest, DeletingAnInsertedWindowAlsoTakesItOff) {
    auto* window = new Window(Rect(10, 10, 70, 15), "Fenster");
    app.insert(window);
    EXPECT_NE(backend.line(10).find("Fenster"), std::string::npos);
    // Deleting is enough: the window leaves its parent and the screen is redrawn without it.
    delete window;
    EXPECT_EQ(backend.line(10).find("Fenster"), std::string::npos);
    EXPECT_EQ(app.childCount(), 3U);
}

TEST_F(ApplicationScreenTest, RedrawRepaintsEverythingAfterInvalidating) {
    app.redraw();
    EXPECT_EQ(backend.invalidations(), 1);
    EXPECT_EQ(backend.character(0, 1), U'░');
    app.showMouse();
    EXPECT_EQ(backend.mouseShows(), 1);
}

TEST_F(ApplicationScreenTest, QueuedEventsComeBeforeTheBackendsInOrder) {
    SettingsDialog s;
    app.putEvent(Event::keyDown(Key::tab));
    app.putEvent(Event::printableKey(U'i', true));
    backend.alt(U's');
    EXPECT_EQ(app.execView(s.dialog.get()), cmOk);
    // The second queued event has already ended the dialog with cmOk, so the scripted Alt+S was
    // not read. The queued Tab came before it and moved the focus to degrees.
    EXPECT_FALSE(backend.scriptDone());
    EXPECT_EQ(s.dialog->current(), s.degrees);
}

TEST_F(ApplicationScreenTest, ButtonsShowLabelHotLetterAndShadow) {
    SettingsDialog s;
    backend.then([&] {
        // "~S~tart" at (26,15)-(43,17): screen lines 16 and 17.
        EXPECT_EQ(backend.text(26, 16, 17), "      Start     ▄");
        EXPECT_EQ(backend.text(26, 17, 17), "  " + repeat("▀", 15));
        // The label starts six columns into the button, so S is at column 26 + 6 = 32.
        EXPECT_EQ(backend.attribute(32, 16), palette::buttonShortcut);
        EXPECT_EQ(backend.attribute(33, 16), palette::buttonDefault);
        EXPECT_EQ(backend.attribute(26, 16), palette::buttonShadow);
        EXPECT_EQ(backend.attribute(6, 19), palette::buttonNormal);
    });
    backend.press(Key::tab, 4).then([&] {
        EXPECT_EQ(backend.attribute(33, 16), palette::buttonNormal)
            << "another focused button takes over the default";
        EXPECT_EQ(backend.attribute(6, 19), palette::buttonFocused);
    });
    app.execView(s.dialog.get());
}

} // namespace
