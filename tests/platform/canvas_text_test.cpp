/*
 * Tests text drawing by measuring the ink a string leaves on the screen, for both directions, two
 * sizes, spaces, umlauts and characters without a glyph. The tests share a helper that clears,
 * sets the style, draws and measures, so two calls in a row can be compared. Most limits are
 * ranges, because glyph outlines are scaled and rounded to whole pixels.
 */
#include "platform/film_fixture.h"
#include "platform/ink_box.h"
#include "platform/picture/stroke_font.h"

#include <gtest/gtest.h>

namespace {

constexpr int yellow = 14;

class TextTest : public GraphicsTest {
  protected:
    InkBox drawText(int x, int y, std::string_view text, int size,
                    gfx::TextDirection direction = gfx::TextDirection::horizontal) {
        // Without clearing, ink from an earlier call would widen the box. The text style stays set
        // afterwards, and the size test relies on that when it asks for the text's width and
        // height.
        film.clearScreen();
        film.setColour(yellow);
        film.setTextStyle(gfx::Font::small, direction, size);
        film.outTextAt(x, y, text);
        return inkBox(film.frameBuffer(), yellow);
    }
};

class TextSizeTest : public TextTest, public testing::WithParamInterface<int> {};

TEST_P(TextSizeTest, InkStaysInsideTheTextBoxBelowAndRightOfItsCorner) {
    const int size = GetParam();
    const InkBox ink = drawText(200, 1, "Sortiere mit Quick Sort (rekursiv)...", size);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 200);
    // The first letter may stand a little inside the box: at size 4 its ink starts between x 200
    // and 204 and y 1 and 3.
    EXPECT_LE(ink.left, 200 + size);
    EXPECT_GE(ink.top, 1);
    EXPECT_LE(ink.top, 1 + size / 2);
    EXPECT_LE(ink.right, 200 + film.textWidth("Sortiere mit Quick Sort (rekursiv)..."));
    EXPECT_LE(ink.bottom, 1 + film.textHeight());
}

INSTANTIATE_TEST_SUITE_P(CharSizes, TextSizeTest, testing::Values(4, 6));

TEST_F(TextTest, SizeSixIsOneAndAHalfTimesSizeFour) {
    const InkBox small = drawText(15, 6, "Betrag", 4);
    const InkBox large = drawText(15, 6, "Betrag", 6);
    // The limits surround the factor 1.5: a small width of 30 would allow 41 to 49.
    EXPECT_GT(large.width(), small.width() * 4 / 3);
    EXPECT_GE(large.height(), small.height() * 5 / 4);
    EXPECT_LT(large.width(), small.width() * 5 / 3);
    EXPECT_GE(small.height(), 8); // the capitals stay legible
}

TEST_F(TextTest, LabelsFitOnTheScreenAtSizeFour) {
    const InkBox position = drawText(580, 469, "Position", 4);
    EXPECT_LE(position.right, 639);
    EXPECT_LE(position.bottom, 479);
    EXPECT_GE(position.top, 470); // the capitals stand below the horizontal axis
}

TEST_F(TextTest, VerticalTextReadsUpwardsFromItsBox) {
    const InkBox horizontal = drawText(100, 100, "Betrag", 6);
    const InkBox vertical = drawText(100, 100, "Betrag", 6, gfx::TextDirection::vertical);
    // A quarter turn swaps width and height exactly, without a pixel lost to rounding.
    EXPECT_EQ(vertical.height(), horizontal.width());
    EXPECT_EQ(vertical.width(), horizontal.height());
    EXPECT_GE(vertical.left, 100);
    EXPECT_GE(vertical.top, 100);
    // the capital B stands at the bottom, its height along the x axis
    const InkBox bottomLetter =
        inkBox(film.frameBuffer(), yellow, 0, vertical.bottom - 3, 639, vertical.bottom);
    // The box is as wide as the whole word is high, including the g below the baseline, so the B
    // covers just part of it.
    EXPECT_GT(bottomLetter.width(), vertical.width() * 2 / 3);
}

TEST_F(TextTest, SpacesAdvanceWithoutInk) {
    EXPECT_TRUE(drawText(10, 10, "   ", 6).empty());
    const InkBox shifted = drawText(10, 10, " B", 6);
    const InkBox plain = drawText(10, 10, "B", 6);
    // At size 6 the 16 units come to about 10 pixels; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(shifted.left - plain.left, 10, 1); // a space is 16 font units wide
    EXPECT_NEAR(shifted.width(), plain.width(), 1);
}

TEST_F(TextTest, UmlautIsItsVowelWithDotsAbove) {
    const InkBox vowel = drawText(10, 50, "a", 6);
    const InkBox umlaut = drawText(10, 50, "\xC3\xA4", 6); // ä
    // The dots add ink above while the vowel keeps its baseline, so top and count change but
    // bottom does not.
    EXPECT_GT(umlaut.count, vowel.count);
    EXPECT_LT(umlaut.top, vowel.top);
    EXPECT_EQ(umlaut.bottom, vowel.bottom);
}

TEST_F(TextTest, CharacterWithoutGlyphDrawsAQuestionMark) {
    const InkBox question = drawText(10, 50, "?", 6);
    const InkBox unknown = drawText(10, 50, "\xE2\x82\xAC", 6); // euro sign
    // The three bytes of the euro sign must count as one character; read singly they would draw
    // more than one question mark.
    EXPECT_EQ(unknown.count, question.count);
}

// A missing face is no error: drawing leaves the buffer black and the text has width 0, so callers
// can go on without a font.
TEST(StrokeFontTest, MissingFaceDrawsNothing) {
    gfx::StrokeFont font("no-such-face");
    gfx::FrameBuffer buffer;
    font.draw(buffer, 10, 10, "Betrag", 6, gfx::TextDirection::horizontal, yellow);
    EXPECT_FALSE(font.loaded());
    EXPECT_EQ(font.textWidth("Betrag", 6), 0);
    for (auto p : buffer.pixels()) {
        ASSERT_EQ(p, 0);
    }
}

} // namespace
