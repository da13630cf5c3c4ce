/*
 * Stores a text per element value and writes these texts under the bars, in cells or in pixels.
 * For a terminal, barLabelLines() is asked first and its result passed to drawBarLabels() as the
 * number of lines; the picture version decides on rows and size itself. Where one row is too
 * narrow, the labels alternate between two, which gives each about twice the width of its bar.
 */
#include "screen/lesson_labels.h"

#include "platform/text/utf8.h"
#include "screen/lesson_look.h"

#include <algorithm>

namespace {

const std::string noLabel;

bool labelled(const LessonModel& model, const BarLabels* labels) {
    return labels != nullptr && model.count() >= 1 && model.count() <= mostLabelledBars;
}

// The widest label of the film's elements, in the given measure.
template <typename Width>
int widestLabel(const LessonModel& model, const BarLabels& labels, Width width) {
    int widest = 0;
    for (int i = 1; i <= model.count(); ++i) {
        widest = std::max(widest, width(labels.of(model.value(i))));
    }
    return widest;
}

// The label cut to room characters, its end shown by "…".
std::u32string cut(const std::string& label, int room) {
    std::u32string glyphs = decodeUtf8(label);
    if (static_cast<int>(glyphs.size()) > room) {
        glyphs.resize(static_cast<std::size_t>(std::max(room - 1, 0)));
        glyphs += U'…';
    }
    return glyphs;
}

} // namespace

// The value is the index, so the vector grows up to the largest value set and the values between
// get empty texts. Negative values are ignored.
void BarLabels::set(std::int16_t value, std::string text) {
    if (value < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(value);
    if (texts_.size() <= at) {
        texts_.resize(at + 1);
    }
    texts_[at] = std::move(text);
}

// The reference holds until the next set(), which may move or replace the texts.
const std::string& BarLabels::of(std::int16_t value) const {
    const auto at = static_cast<std::size_t>(value);
    return value >= 0 && at < texts_.size() ? texts_[at] : noLabel;
}

int barLabelLines(const LessonModel& model, const BarLabels* labels, int width) {
    if (!labelled(model, labels) || width < 1) {
        return 0;
    }
    const int widest = widestLabel(model, *labels, textWidth);
    // One column must stay free between neighbours: at width 6, labels of up to 5 columns share
    // one line, and a longer one puts all of them on two.
    return widest == 0 ? 0 : widest <= width - 1 ? 1 : 2;
}

void drawBarLabels(gfx::CellGrid& cells, const LessonModel& model, const LessonText& text,
                   const BarLabels& labels, BarPlaces places, int top, int lines) {
    const auto [left, width] = places;
    const int columns = cells.size().columns;
    // The bar without its gap, by the same rule as in lesson_bars.cpp; change both together or the
    // labels go off centre.
    const int barColumns = std::max(1, width - (width >= 3 ? 1 : 0));
    // On two lines the next label in the same line is two bars away, so at width 4 the room is 7
    // characters instead of 3.
    const int room = std::max(1, (lines == 1 ? 1 : 2) * width - 1);
    for (int i = 1; i <= model.count(); ++i) {
        const std::u32string label = cut(labels.of(model.value(i)), room);
        const int length = static_cast<int>(label.size());
        const int line = top + (lines == 1 ? 0 : (i - 1) % 2);
        if (line >= cells.size().lines) {
            continue;
        }
        const int centred = left + (i - 1) * width + (barColumns - length) / 2;
        // A label wider than its bar may start left of it; at the edges it is pushed inwards to
        // stay whole.
        int column = std::clamp(centred, 0, std::max(0, columns - length));
        const auto colour = static_cast<std::uint8_t>(barColour(model, text, i));
        for (const char32_t glyph : label) {
            if (column < columns) {
                cells.at(column++, line) = {glyph, colour, lessonColour::background};
            }
        }
    }
}

int drawBarLabels(gfx::Canvas& canvas, const LessonModel& model, const LessonText& text,
                  const BarLabels* labels, BarPlaces places, int top) {
    if (!labelled(model, labels) || places.width < 1) {
        return 0;
    }
    const int pitch = places.width;
    const auto measure = [&canvas](const std::string& label) { return canvas.textWidth(label); };
    // The largest size at which they fit on one row, else on two; else the
    // smallest on two.
    int rows = 2;
    int size = 2;
    // A positive number tries that size on one row, a negative one on two, so a small size on one
    // row is preferred to a large one on two.
    for (const int tried : {4, 3, 2, -4, -3, -2}) {
        canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, std::abs(tried));
        const int perRow = tried > 0 ? 1 : 2;
        // The 4 keeps pixels free between neighbours: at pitch 30, labels of up to 26 pixels fit
        // on one row.
        if (widestLabel(model, *labels, measure) + 4 <= perRow * pitch) {
            rows = perRow;
            size = std::abs(tried);
            break;
        }
    }
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, size);
    const int lineHeight = canvas.textHeight();
    if (widestLabel(model, *labels, measure) == 0) {
        return 0;
    }
    for (int i = 1; i <= model.count(); ++i) {
        std::string label = labels->of(model.value(i));
        // Each pass removes three characters and adds two, so "12345" becomes "12..", then "1..",
        // then "..", where the loop ends even if that is still too wide.
        while (label.size() > 2 && canvas.textWidth(label) + 4 > rows * pitch) {
            label.erase(label.size() - 3); // two dots in place of the last digits
            label += "..";
        }
        const int barLeft = places.left + (i - 1) * pitch;
        const int barWidth = pitch - (pitch >= 3 ? 1 : 0);
        const int x = barLeft + (barWidth - canvas.textWidth(label)) / 2;
        canvas.setColour(barColour(model, text, i));
        canvas.outTextAt(std::max(0, x), top + (rows == 1 ? 0 : (i - 1) % 2) * lineHeight, label);
    }
    return rows * lineHeight;
}
