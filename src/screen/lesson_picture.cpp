/*
 * Lays the teaching view out downwards with a running y: each piece is written at y and its height
 * added, while the place of the key help is worked out from the bottom edge before the bars and
 * steps are drawn, so that these share what lies between. Heights and widths come from the canvas
 * and depend on the text style set last, so each measurement follows a setTextStyle of the size it
 * is meant for.
 */
#include "screen/lesson_picture.h"

#include "platform/picture/canvas.h"
#include "screen/lesson_bars.h"
#include "screen/lesson_look.h"
#include "screen/view_text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int margin = 6;
constexpr int titleSize = 6;
constexpr int textSize = 4;
constexpr int smallTextSize = 3;
constexpr int bandHeight = 4;

// Returns the height of one text line, or 0 when no entry was drawn, so that the caller's y moves
// on only by what was used.
int drawLegend(gfx::Canvas& canvas, const LessonText& text, int y, int width) {
    int x = margin;
    int height = 0;
    for (const LegendEntry& entry : legendOf(text)) {
        canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
        const int labelWidth = canvas.textWidth(strokeText(entry.label));
        // The legend is a single row: the first entry whose label would cross the right margin
        // ends it, and the later ones are left out even if they are shorter.
        if (x + 14 + labelWidth > width - margin) {
            break;
        }
        canvas.setFillStyle(gfx::FillPattern::solid, entry.colour);
        canvas.bar(x, y + 3, x + 9, y + 10);
        height = writeText(canvas, x + 14, y, entry.label, textSize, lessonColour::dimText);
        x += 14 + labelWidth + 16;
    }
    return height;
}

} // namespace

void drawLessonSteps(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text, int top,
                     int bottom, int width) {
    const int lines = text.lineCount();
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
    const int size = (lines + 1) * canvas.textHeight() <= bottom - top ? textSize : smallTextSize;
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, size);
    const int lineHeight = canvas.textHeight();
    int y = top;
    for (int line = 1; line <= lines && y + lineHeight <= bottom; ++line) {
        const bool running = model.state().line == line;
        if (running) {
            canvas.setFillStyle(gfx::FillPattern::solid, lessonColour::highlight);
            canvas.bar(margin - 2, y, width - margin, y + lineHeight - 1);
        }
        writeText(canvas, margin, y, text.lines[static_cast<std::size_t>(line - 1)], size,
                  running ? lessonColour::text : lessonColour::dimText);
        y += lineHeight;
    }
    if (y + lineHeight <= bottom) {
        writeText(canvas, margin, y + lineHeight / 2, variablesLine(model, text), size,
                  lessonColour::compared);
    }
}

void drawLessonPicture(const LessonModel& model, const LessonText& text,
                       const gfx::FilmStatus& status, gfx::FrameBuffer& picture) {
    gfx::Canvas canvas(picture);
    canvas.clear();
    const int width = picture.width();
    const int height = picture.height();
    int y = margin;
    y += writeText(canvas, margin, y, status.name, titleSize, lessonColour::text) + 2;
    y += writeText(canvas, margin, y,
                   fittingText(canvas, status.items, width - 2 * margin, textSize), textSize,
                   lessonColour::compared) +
         4;
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
    const int lineHeight = canvas.textHeight();
    const int helpTop = height - margin - lineHeight;
    // Multiplied before it is divided, to keep the whole-number result close: with y at 40 and
    // helpTop at 440 the bars end at 40 + 400 * 9 / 20 = 220, and their area with the band is 220
    // - 40 + 1 + 4 = 185 pixels high.
    const int barsBottom = y + (helpTop - y) * 9 / 20;
    drawLessonBars(canvas, model, text,
                   {margin, y, width - 2 * margin, barsBottom - y + 1 + bandHeight}, bandHeight);
    y = barsBottom + bandHeight + 6;
    y += drawLegend(canvas, text, y, width) + 6;
    drawLessonSteps(canvas, model, text, y, helpTop - 4, width);
    writeText(canvas, margin, helpTop,
              fittingText(canvas, status.keys, width - 2 * margin, textSize), textSize,
              lessonColour::dimText);
}
