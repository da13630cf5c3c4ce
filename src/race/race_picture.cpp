/*
 * Draws one tick of a race as pixels, from the status line down to the keys. showTick comes first
 * because the bars and steps are drawn from the teaching records as they stand. What the status,
 * the keys and the chosen pane's panel take is subtracted before the grid divides the remaining
 * area. Text measures depend on the style last set on the canvas, so the helpers set it before
 * they measure. The ranking is painted last, over everything else.
 */
#include "race/race_picture.h"

#include "platform/picture/canvas.h"
#include "race/race_layout.h"
#include "screen/lesson_bars.h"
#include "screen/lesson_look.h"
#include "screen/lesson_picture.h"
#include "screen/view_text.h"

#include <algorithm>

namespace {

constexpr int margin = 6;
constexpr int textSize = 4;
constexpr int smallTextSize = 3;
constexpr int bandHeight = 3;
constexpr int paneGap = 8;

// The character size whose line height is at most a sixth of the pane, for
// its title and its counts.
int paneTextSize(gfx::Canvas& canvas, int paneHeight) {
    // The style must be set before textHeight can measure it. If a line is 16 pixels high, a pane
    // of 96 pixels keeps the larger size and one of 95 gets the smaller.
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
    return canvas.textHeight() * 6 <= paneHeight ? textSize : smallTextSize;
}

// Cuts the text to the width at that size, whole characters.
std::string fitted(gfx::Canvas& canvas, std::string text, int width, int size) {
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, size);
    while (!text.empty() && canvas.textWidth(strokeText(text)) > width) {
        text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
            text.pop_back(); // within a character of several bytes
        }
    }
    return text;
}

// Turns a pixel width into the character count paneCounts expects, taking the digit 0 as the
// measure: 300 pixels at 8 a digit give 37 columns. The lower bound of 1 prevents a division by
// zero.
int countsColumns(gfx::Canvas& canvas, int width, int size) {
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, size);
    return width / std::max(1, canvas.textWidth("0"));
}

// The chosen pane's title stands on the colour of the line running in its
// steps' panel.
void drawPane(gfx::Canvas& canvas, Race& race, std::size_t tick, std::size_t index, ViewBox box,
              bool chosen) {
    PaneRecording& pane = race.pane(index);
    // The gap to the next pane is part of the box, at its right, so nothing in the pane may use
    // the full box width.
    const int width = box.width - paneGap;
    const int size = paneTextSize(canvas, box.height);
    const int place = race.timeline().placeAt(index, tick);
    int y = box.top;
    if (chosen) {
        // Painted before the title, which would otherwise vanish under it.
        canvas.setFillStyle(gfx::FillPattern::solid, lessonColour::highlight);
        canvas.bar(box.left - 2, y, box.left + width, y + canvas.textHeight() - 1);
    }
    y += writeText(canvas, box.left, y, fitted(canvas, paneTitle(pane, place), width, size), size,
                   place > 0 ? lessonColour::compared : lessonColour::text);
    // The column count is only an estimate from one digit's width. It decides between the long and
    // the short form, and fitted then cuts the result by its measured pixels.
    const std::string counts =
        paneCounts(race.stepAt(index, tick), countsColumns(canvas, width, size));
    y += writeText(canvas, box.left, y, fitted(canvas, counts, width, size), size,
                   lessonColour::dimText) +
         2;
    // The bars get the height the texts left over, less half a gap at the bottom: a box at 40 that
    // is 200 high, with y at 74, leaves 40 + 200 - 4 - 74 = 162 pixels.
    drawLessonBars(canvas, pane.lesson(), pane.lessonText(),
                   {box.left, y, width, box.top + box.height - paneGap / 2 - y}, bandHeight);
}

// The ranking in a box of its own, centred.
void drawRanking(gfx::Canvas& canvas, const Race& race, int width, int height) {
    const std::vector<std::string> lines = rankingLines(race);
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
    const int lineHeight = canvas.textHeight();
    int widest = canvas.textWidth(strokeText(rankingPrompt));
    for (const std::string& line : lines) {
        widest = std::max(widest, canvas.textWidth(strokeText(line)));
    }
    // The text is inset by two margins on each side, so a widest line of 400 pixels gives a box of
    // 424 and a text width of exactly 400. Only a picture too narrow for that box makes fitted cut
    // the lines.
    const int boxWidth = std::min(width - 2 * margin, widest + 4 * margin);
    // Three lines beyond the ranking: the title, a blank one and the prompt. 4 panes make 7 line
    // heights plus a margin above and below.
    const int boxHeight = std::min(height - 2 * margin,
                                   (static_cast<int>(lines.size()) + 3) * lineHeight + 2 * margin);
    const int left = (width - boxWidth) / 2;
    const int top = (height - boxHeight) / 2;
    canvas.setFillStyle(gfx::FillPattern::solid, lessonColour::highlight);
    canvas.bar(left, top, left + boxWidth - 1, top + boxHeight - 1);
    const int x = left + 2 * margin;
    const int textWidth = boxWidth - 4 * margin;
    int y = top + margin;
    y += writeText(canvas, x, y, rankingTitle, textSize, lessonColour::compared);
    for (const std::string& line : lines) {
        y += writeText(canvas, x, y, fitted(canvas, line, textWidth, textSize), textSize,
                       lessonColour::text);
    }
    writeText(canvas, x, y + lineHeight, fitted(canvas, rankingPrompt, textWidth, textSize),
              textSize, lessonColour::dimText);
}

} // namespace

void drawRacePicture(Race& race, std::size_t tick, const RaceViewChoice& choice,
                     gfx::FrameBuffer& picture) {
    gfx::Canvas canvas(picture);
    canvas.clear();
    race.showTick(tick);
    const int width = picture.width();
    const int height = picture.height();
    const int inner = width - 2 * margin;
    int y = margin;
    // Measured ahead of the writing, because the items start 16 pixels after the name and may only
    // use what is left up to the right margin.
    const int nameWidth = [&] {
        canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
        return canvas.textWidth(strokeText(choice.status.name));
    }();
    const int lineHeight =
        writeText(canvas, margin, y, choice.status.name, textSize, lessonColour::text);
    writeText(canvas, margin + nameWidth + 16, y,
              fittingText(canvas, choice.status.items, inner - nameWidth - 16, textSize), textSize,
              lessonColour::compared);
    y += lineHeight + 4;
    const int keysTop = height - margin - lineHeight;
    writeText(canvas, margin, keysTop, fittingText(canvas, choice.status.keys, inner, textSize),
              textSize, lessonColour::dimText);
    // Wider than the inner width by one gap, which drawPane takes off again in the last column. In
    // a picture 640 wide the area ends at 642, and the last pane's content at 634, the right
    // margin.
    ViewBox area{margin, y, inner + paneGap, keysTop - 4 - y};
    if (choice.chosenPane >= 0 && choice.chosenPane < static_cast<int>(race.paneCount())) {
        PaneRecording& chosen = race.pane(static_cast<std::size_t>(choice.chosenPane));
        // Room for the label, the steps and two lines more, but at most half the area: 10 steps at
        // a line height of 16 ask for 208 pixels and get 150 of 300.
        const int codeHeight =
            std::min((chosen.lessonText().lineCount() + 3) * lineHeight, area.height / 2);
        // Has to happen before the grid is laid out, or the lowest panes would run into the panel.
        area.height -= codeHeight;
        const int codeTop = area.top + area.height;
        writeText(canvas, margin, codeTop, chosen.entry().label, textSize, lessonColour::text);
        drawLessonSteps(canvas, chosen.lesson(), chosen.lessonText(), codeTop + lineHeight,
                        codeTop + codeHeight, width);
    }
    const PaneGrid grid = paneGridFor(static_cast<int>(race.paneCount()));
    for (std::size_t i = 0; i < race.paneCount(); ++i) {
        drawPane(canvas, race, tick, i, paneBox(grid, static_cast<int>(i), area),
                 static_cast<int>(i) == choice.chosenPane);
    }
    if (race.isFinalTick(tick)) {
        drawRanking(canvas, race, width, height);
    }
}
