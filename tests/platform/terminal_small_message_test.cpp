/*
 * Checks the message for a terminal smaller than 80×25: how it is wrapped, centred and cut for a
 * given number of columns and lines. Each result is a list of placed lines, so the tests compare
 * texts and positions without a terminal. Widths are counted in columns, not bytes, because the
 * text holds multi-byte characters.
 */
#include "platform/curses_backend/terminal_small_message.h"
#include "platform/tui/screen_buffer.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// The words of the placed lines, in order, joined by single blanks.
std::string joined(const std::vector<PlacedText>& lines) {
    // Wrapping drops the blank at each break, so joining with single blanks restores the message
    // as long as no word was cut.
    std::string all;
    for (const PlacedText& line : lines) {
        all += (all.empty() ? "" : " ") + line.text;
    }
    return all;
}

const std::string fullMessage(int columns, int lines) {
    std::ostringstream out;
    out << "Das Terminal ist zu klein. Benötigt: 80×25 Zeichen, vorhanden: " << columns << "×"
        << lines << ". Bitte das Fenster vergrößern. Esc beendet das Programm.";
    return out.str();
}

TEST(TerminalSmallMessageTest, FourCentredLinesWhenThereIsRoom) {
    // Each sentence starts a line, even where two would fit. The first is 26 columns wide, so x is
    // (60 - 26) / 2 = 17; four lines of 20 give y = (20 - 4) / 2 = 8.
    const std::vector<PlacedText> expected = {
        {{17, 8}, "Das Terminal ist zu klein."},
        {{9, 9}, "Benötigt: 80×25 Zeichen, vorhanden: 60×20."},
        {{15, 10}, "Bitte das Fenster vergrößern."},
        {{17, 11}, "Esc beendet das Programm."},
    };
    EXPECT_EQ(smallTerminalMessage(60, 20), expected);
}

TEST(TerminalSmallMessageTest, WrapsAtBlanksToNarrowTerminalsAndStaysCentred) {
    for (int columns : {79, 41, 30, 20, 12}) {
        const std::vector<PlacedText> lines = smallTerminalMessage(columns, 25);
        EXPECT_EQ(joined(lines), fullMessage(columns, 25)) << columns << " columns";
        for (const PlacedText& line : lines) {
            const int width = textWidth(line.text);
            EXPECT_LE(width, columns);
            EXPECT_EQ(line.at.x, (columns - width) / 2) << line.text;
        }
        const int top = lines.front().at.y;
        EXPECT_EQ(top, (25 - static_cast<int>(lines.size())) / 2) << columns << " columns";
    }
}

TEST(TerminalSmallMessageTest, CutsWordsLongerThanTheLine) {
    const std::vector<PlacedText> lines = smallTerminalMessage(5, 40);
    for (const PlacedText& line : lines) {
        EXPECT_LE(textWidth(line.text), 5) << line.text;
    }
    std::vector<std::string> texts;
    for (const PlacedText& line : lines) {
        texts.push_back(line.text);
    }
    // Only the end of the list is compared. "." and "Esc" would fit together in five columns but
    // belong to different sentences; "et das" needs six and breaks at the blank.
    const std::vector<std::string> end = {"vergr", "ößern", ".",     "Esc", "beend",
                                          "et",    "das",   "Progr", "amm."};
    ASSERT_GE(texts.size(), end.size());
    EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<long>(end.size()), texts.end()),
              end);
}

TEST(TerminalSmallMessageTest, ShowsTheFirstLinesThatFitFromTheTop) {
    // The message needs more than two lines here, so the top stays at 0 instead of going negative
    // and the rest is dropped.
    const std::vector<PlacedText> lines = smallTerminalMessage(30, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (PlacedText{{2, 0}, "Das Terminal ist zu klein."}));
    EXPECT_EQ(lines[1].at.y, 1);
    EXPECT_TRUE(smallTerminalMessage(0, 10).empty());
    EXPECT_TRUE(smallTerminalMessage(10, 0).empty());
}

} // namespace
