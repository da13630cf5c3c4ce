/*
 * Builds the notice for a terminal that is too small as a list of placed lines. Each paragraph is
 * decoded to code points and wrapped to the width; the collected lines are then cut to the height,
 * centred and encoded back to UTF-8. Counting code points makes an umlaut one column, where its
 * bytes would count as two.
 */
#include "platform/curses_backend/terminal_small_message.h"

#include "platform/tui/screen_buffer.h"

#include <algorithm>

namespace {

// Splits a text into lines of at most width characters, at blanks where it
// can; a word longer than a line is cut.
std::vector<std::u32string> wrap(const std::u32string& text, std::size_t width) {
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(U' ', start);
        std::u32string word = text.substr(start, end == std::u32string::npos ? end : end - start);
        start = end == std::u32string::npos ? text.size() : end + 1;
        // A word stays here until it is used up: first the begun line is flushed, then the word is
        // cut. With width 5, "ab cdefghi" gives "ab", "cdefg", "hi". Doubled blanks yield empty
        // words and vanish.
        while (!word.empty()) {
            const bool fitsOnLine =
                line.empty() ? word.size() <= width : line.size() + 1 + word.size() <= width;
            if (fitsOnLine) {
                line += (line.empty() ? U"" : U" ") + word;
                word.clear();
            } else if (line.empty()) {
                lines.push_back(word.substr(0, width));
                word.erase(0, width);
            } else {
                lines.push_back(line);
                line.clear();
            }
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::string encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        out += encodeUtf8(c);
    }
    return out;
}

} // namespace

std::vector<PlacedText> smallTerminalMessage(int columns, int lines) {
    // wrap needs a width of at least 1: with 0 it would cut nothing off a word and never finish.
    if (columns <= 0 || lines <= 0) {
        return {};
    }
    const std::string sizes =
        std::to_string(ScreenBuffer::width) + "×" + std::to_string(ScreenBuffer::height) +
        " Zeichen, vorhanden: " + std::to_string(columns) + "×" + std::to_string(lines) + ".";
    const std::string paragraphs[] = {"Das Terminal ist zu klein.", "Benötigt: " + sizes,
                                      "Bitte das Fenster vergrößern.", "Esc beendet das Programm."};
    std::vector<std::u32string> wrapped;
    for (const std::string& paragraph : paragraphs) {
        for (std::u32string& line :
             wrap(decodeUtf8(paragraph), static_cast<std::size_t>(columns))) {
            wrapped.push_back(std::move(line));
        }
    }
    const int shown = std::min(static_cast<int>(wrapped.size()), lines);
    const int top = (lines - shown) / 2;
    std::vector<PlacedText> placed;
    for (int i = 0; i < shown; ++i) {
        const int width = static_cast<int>(wrapped[i].size());
        placed.push_back({{(columns - width) / 2, top + i}, encode(wrapped[i])});
    }
    return placed;
}
