/*
 * Checks who owns a view: a group destroys what was inserted into it, a view deleted directly
 * leaves its group first, and a removed view is the caller's to delete. A static text that counts
 * its living instances makes leaks and double deletions visible as a wrong number.
 */
#include "tui_fixture.h"

#include <gtest/gtest.h>

namespace {

// Counts how many of its kind exist.
class CountedText : public StaticText {
  public:
    CountedText(const Rect& bounds, int& alive) : StaticText(bounds, "Zeile"), alive_(alive) {
        ++alive_;
    }
    ~CountedText() override { --alive_; }

  private:
    // Refers to the test's own counter, which must outlive every view that counts in it.
    int& alive_;
};

using LifetimeTest = TuiTest;

TEST_F(LifetimeTest, DestroyingDialogsDestroysEverythingInsertedIntoThem) {
    int alive = 0;
    for (int round = 0; round < 200; ++round) {
        auto dialog = std::make_unique<Dialog>(Rect(0, 0, 80, 23), "Seite");
        for (int line = 1; line <= 20; ++line) {
            dialog->insert(new CountedText(Rect(3, line, 77, line + 1), alive));
        }
        dialog->insert(new Button(Rect(62, 20, 74, 22), "Me~n~ü", cmCancel));
        // Esc and Enter take turns, and both give cmCancel because the focused button carries that
        // command.
        backend.press(round % 2 == 0 ? Key::escape : Key::enter);
        EXPECT_EQ(app.execView(dialog.get()), cmCancel);
        // Ending the run does not destroy the dialog. It goes at the end of the round, so the
        // lines of two rounds never add up to 40.
        EXPECT_EQ(alive, 20);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(backend.escapesAfterScript(), 0);
    EXPECT_EQ(app.desktop()->childCount(), 0U);
}

TEST_F(LifetimeTest, ViewDeletedFromItsGroupLeavesIt) {
    int alive = 0;
    SettingsDialog s;
    auto* text = new CountedText(Rect(2, 2, 10, 3), alive);
    s.dialog->insert(text);
    const std::size_t count = s.dialog->childCount();
    // The dialog must forget its default button along with the child, or it would keep a pointer
    // to a deleted object.
    delete s.start;
    EXPECT_EQ(s.dialog->childCount(), count - 1);
    EXPECT_EQ(s.dialog->defaultButton(), nullptr);
    s.end->focus();
    delete s.end;
    EXPECT_EQ(s.dialog->current(), s.information) << "the topmost control left takes the focus";
    s.dialog.reset();
    EXPECT_EQ(alive, 0);
}

TEST_F(LifetimeTest, RemovedViewBelongsToTheCallerAgain) {
    int alive = 0;
    Dialog d(Rect(0, 0, 80, 23), "Menü");
    auto* text = new CountedText(Rect(2, 2, 10, 3), alive);
    d.insert(text);
    d.remove(text);
    EXPECT_EQ(text->owner(), nullptr);
    EXPECT_EQ(d.childCount(), 0U);
    EXPECT_EQ(alive, 1);
    // The dialog no longer destroys this view, so the test has to.
    delete text;
    EXPECT_EQ(alive, 0);
}

} // namespace
