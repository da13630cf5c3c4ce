#include "screen/lesson_picture.h"

#include "platform/picture/canvas.h"
#include "screen/lesson_look.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int margin = 6;
constexpr int titleSize = 6;
constexpr int textSize = 4;
constexpr int smallTextSize = 3;
constexpr int bandHeight = 4;

// The stroked font has ASCII and the German letters: the status's few other
// signs in letters it has.
std::string strokeText(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> replacements[] = {
        {"·", "-"}, {"←", "<"},   {"→", ">"},   {"−", "-"},
        {"×", "x"}, {"½", "1/2"}, {"¼", "1/4"}, {"–", "-"}};
    std::string out(text);
    for (const auto& [from, to] : replacements) {
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
            out.replace(at, from.size(), to);
            at += to.size();
        }
    }
    return out;
}

// Writes the text at (x, y) in that size and colour; returns the line height.
int write(gfx::Canvas& canvas, int x, int y, std::string_view text, int size, int colour) {
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, size);
    canvas.setColour(colour);
    canvas.outTextAt(x, y, strokeText(text));
    return canvas.textHeight();
}

// Those of the items that fit in the picture's width at the text size,
// joined by " · ".
std::string fittingLine(gfx::Canvas& canvas, const std::vector<gfx::StatusItem>& items, int width) {
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
    const auto fits = [&](const std::string& line) {
        return canvas.textWidth(strokeText(line)) <= width - 2 * margin;
    };
    return gfx::joinedItems(gfx::fittingItems(items, " · ", fits), " · ");
}

void drawBars(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text, int top,
              int bottom, int width) {
    const int count = model.count();
    if (count <= 0) {
        return;
    }
    const int area = width - 2 * margin;
    const double barWidth = static_cast<double>(area) / count;
    const int gap = barWidth >= 4 ? 1 : 0;
    for (int i = 1; i <= count; ++i) {
        const int left = margin + static_cast<int>((i - 1) * barWidth);
        const int right = std::max(left, margin + static_cast<int>(i * barWidth) - 1 - gap);
        const int height =
            std::max(1, static_cast<int>(barHeight(model.value(i)) * (bottom - top)));
        canvas.setFillStyle(gfx::FillPattern::solid, barColour(model, text, i));
        canvas.bar(left, bottom - height, right, bottom - 1);
        canvas.setFillStyle(gfx::FillPattern::solid, bandColour(model, text, i));
        canvas.bar(left, bottom + 1, right, bottom + bandHeight);
    }
}

int drawLegend(gfx::Canvas& canvas, const LessonText& text, int y, int width) {
    int x = margin;
    int height = 0;
    for (const LegendEntry& entry : legendOf(text)) {
        canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
        const int labelWidth = canvas.textWidth(strokeText(entry.label));
        if (x + 14 + labelWidth > width - margin) {
            break;
        }
        canvas.setFillStyle(gfx::FillPattern::solid, entry.colour);
        canvas.bar(x, y + 3, x + 9, y + 10);
        height = write(canvas, x + 14, y, entry.label, textSize, lessonColour::dimText);
        x += 14 + labelWidth + 16;
    }
    return height;
}

void drawSteps(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text, int top,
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
        write(canvas, margin, y, text.lines[static_cast<std::size_t>(line - 1)], size,
              running ? lessonColour::text : lessonColour::dimText);
        y += lineHeight;
    }
    if (y + lineHeight <= bottom) {
        write(canvas, margin, y + lineHeight / 2, variablesLine(model, text), size,
              lessonColour::compared);
    }
}

} // namespace

void drawLessonPicture(const LessonModel& model, const LessonText& text,
                       const gfx::FilmStatus& status, gfx::FrameBuffer& picture) {
    gfx::Canvas canvas(picture);
    canvas.clear();
    const int width = picture.width();
    const int height = picture.height();
    int y = margin;
    y += write(canvas, margin, y, status.name, titleSize, lessonColour::text) + 2;
    y += write(canvas, margin, y, fittingLine(canvas, status.items, width), textSize,
               lessonColour::compared) +
         4;
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, textSize);
    const int lineHeight = canvas.textHeight();
    const int helpTop = height - margin - lineHeight;
    const int barsBottom = y + (helpTop - y) * 9 / 20;
    drawBars(canvas, model, text, y, barsBottom, width);
    y = barsBottom + bandHeight + 6;
    y += drawLegend(canvas, text, y, width) + 6;
    drawSteps(canvas, model, text, y, helpTop - 4, width);
    write(canvas, margin, helpTop, fittingLine(canvas, status.keys, width), textSize,
          lessonColour::dimText);
}
