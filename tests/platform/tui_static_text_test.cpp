/*
 * Checks how static text is wrapped, cut and centred by drawing it in a dialog and reading the
 * cells back from the screen. Lines come back padded with blanks to the width of the bounds, so
 * the expected strings include the trailing spaces and the empty rows. The last test makes sure
 * that clicks on such text change nothing.
 */
#include "platform/tui/text_wrap.h"
#include "tui_fixture.h"

#include <gtest/gtest.h>

namespace {

using StaticTextTest = TuiTest;

std::vector<std::string> drawnLines(MemoryBackend& backend, Application& app, const Rect& bounds,
                                    const std::string& text) {
    Dialog d(Rect(0, 0, 80, 23), "Text");
    d.insert(new StaticText(bounds, text));
    std::vector<std::string> lines;
    // The cells are read while the dialog is open, as the drawn text is gone from the desktop
    // afterwards. The script holds nothing else, so the Esc after it ends the run.
    backend.then([&] {
        for (int y = bounds.a.y; y < bounds.b.y; ++y) {
            // The dialog starts at the desktop's origin, so its coordinates match the screen
            // except for the one line added here.
            lines.push_back(backend.text(bounds.a.x, y + 1, bounds.width()));
        }
    });
    app.execView(&d);
    return lines;
}

TEST_F(StaticTextTest, WrapsAtWordBoundariesInsideItsBounds) {
    // In ten cells "Das ist ein" would need eleven, so the line breaks after "ist" and is filled
    // with three blanks. A word of eighteen letters in two rows of five shows its first ten.
    const struct {
        const char* name;
        Rect bounds;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"fits", Rect(4, 4, 17, 5), "Elementanzahl", {"Elementanzahl"}},
        {"breaks between words",
         Rect(2, 2, 12, 5),
         "Das ist ein langer Text",
         {"Das ist   ", "ein langer", "Text      "}},
        {"a word longer than a line is cut",
         Rect(2, 2, 7, 4),
         "Sortieralgorithmen",
         {"Sorti", "eralg"}},
        {"line breaks start a new line",
         Rect(2, 2, 12, 5),
         "eins\n\nzwei",
         {"eins      ", "          ", "zwei      "}},
        {"what does not fit is left out", Rect(2, 2, 12, 3), "eins zwei drei vier", {"eins zwei "}},
        {"umlauts count as one cell",
         Rect(2, 2, 12, 4),
         "Sie müssen wählen",
         {"Sie müssen", "wählen    "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawnLines(backend, app, c.bounds, c.text), c.lines) << c.name;
    }
}

TEST_F(StaticTextTest, CodeThreeFirstCentresEveryLine) {
    const std::string text =
        std::string(1, centreCode) + "Sie müssen mindestens einen Algorithmus auswählen.";
    // The width is 35. The first line has 27 characters, leaving 4 blanks on either side; the
    // second has 22, and of the 13 left over the odd one goes to the right, 6 and 7.
    EXPECT_EQ(drawnLines(backend, app, Rect(3, 2, 38, 6), text),
              (std::vector<std::string>{
                  "    Sie müssen mindestens einen    ", "      Algorithmus auswählen.       ",
                  "                                   ", "                                   "}));
    EXPECT_EQ(
        drawnLines(backend, app, Rect(2, 2, 58, 3), "\3Bubble Sort"),
        (std::vector<std::string>{std::string(22, ' ') + "Bubble Sort" + std::string(23, ' ')}));
}

TEST_F(StaticTextTest, ClicksOnStaticTextDoNothing) {
    SettingsDialog s;
    // The two points lie on the heading and on the title text of the settings dialog.
    backend.click(10, 5).click(30, 3).then([&] {
        EXPECT_EQ(s.dialog->current(), s.counts);
        EXPECT_EQ(app.modalView(), s.dialog.get());
    });
    app.execView(s.dialog.get());
    EXPECT_EQ(backend.escapesAfterScript(), 1);
}

} // namespace
