/*
 * Prepares text for two targets: a canvas, where signs are replaced and widths measured in pixels,
 * and a grid of cells, where the text is decoded and each code point takes one cell. The two
 * fittingText forms differ only in how they measure; their results keep the original signs, which
 * writeText replaces when it draws.
 */
#include "screen/view_text.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <utility>

std::string strokeText(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> replacements[] = {
        {"·", "-"}, {"←", "<"},   {"→", ">"},   {"−", "-"},
        {"×", "x"}, {"½", "1/2"}, {"¼", "1/4"}, {"–", "-"}};
    std::string out(text);
    for (const auto& [from, to] : replacements) {
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at)) {
            out.replace(at, from.size(), to);
            // The search goes on behind the inserted text, so a replacement is not searched again:
            // after "½" has become "1/2", at moves on by 3.
            at += to.size();
        }
    }
    return out;
}

int writeText(gfx::Canvas& canvas, int x, int y, std::string_view text, int size, int colour) {
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, size);
    canvas.setColour(colour);
    canvas.outTextAt(x, y, strokeText(text));
    return canvas.textHeight();
}

std::string fittingText(gfx::Canvas& canvas, const std::vector<gfx::StatusItem>& items, int width,
                        int size) {
    canvas.setTextStyle(gfx::Font::small, gfx::TextDirection::horizontal, size);
    const auto fits = [&](const std::string& line) {
        // Measured as it will be drawn, since a replacement can be wider than the sign it stands
        // for. The lambda relies on the text style set above.
        return canvas.textWidth(strokeText(line)) <= width;
    };
    return gfx::joinedItems(gfx::fittingItems(items, " · ", fits), " · ");
}

int putText(gfx::CellGrid& cells, int column, int line, std::string_view text, int foreground,
            int background, int endColumn) {
    const int end =
        endColumn < 0 ? cells.size().columns : std::min(endColumn, cells.size().columns);
    if (line < 0 || line >= cells.size().lines) {
        return column;
    }
    for (const char32_t glyph : decodeUtf8(text)) {
        if (column >= end) {
            break;
        }
        // Glyphs left of the grid are counted but not stored: a text starting at column -2 shows
        // from its third glyph on, at column 0.
        if (column >= 0) {
            cells.at(column, line) = {glyph, static_cast<std::uint8_t>(foreground),
                                      static_cast<std::uint8_t>(background)};
        }
        ++column;
    }
    return column;
}

std::string fittingText(const std::vector<gfx::StatusItem>& items, int columns) {
    return gfx::joinedItems(gfx::fittingItems(items, " · ", columns), " · ");
}
