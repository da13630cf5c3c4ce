/*
 * Cuts a text into lines for drawing: lineEnd finds where each line stops, and wrapText copies it,
 * works out its indent and skips to the next start.
 */
#include "platform/tui/text_wrap.h"

#include "platform/tui/screen_buffer.h"

namespace {

// The end of the longest run of whole words from start that fits in width
// cells, stopping at a line break; a single word too long is cut.
std::size_t lineEnd(const std::u32string& s, std::size_t start, std::size_t width) {
    std::size_t p = start;
    std::size_t lastFit = start;
    do {
        lastFit = p;
        while (p < s.size() && s[p] == U' ') {
            ++p;
        }
        while (p < s.size() && s[p] != U' ' && s[p] != U'\n') {
            ++p;
        }
    } while (p < s.size() && p < start + width && s[p] != U'\n');
    // In "one two three" at width 8 the scan ends at 13 and falls back to 7, after "two". A first
    // word of ten letters has no earlier fit and is cut at 8.
    if (p > start + width) {
        p = lastFit > start ? lastFit : start + width;
    }
    return p;
}

} // namespace

std::vector<WrappedLine> wrapText(std::string_view utf8, int width, int maxLines) {
    std::vector<WrappedLine> lines;
    if (width <= 0) {
        return lines;
    }
    const std::u32string s = decodeUtf8(utf8);
    const auto cells = static_cast<std::size_t>(width);
    bool centred = false;
    std::size_t p = 0;
    while (p < s.size() && static_cast<int>(lines.size()) < maxLines) {
        if (s[p] == static_cast<char32_t>(centreCode)) {
            centred = true;
            ++p;
        }
        const std::size_t start = p;
        p = lineEnd(s, start, cells);
        WrappedLine line{s.substr(start, p - start), 0};
        if (centred) {
            // Seven characters in a width of 10 get an indent of 1, the odd cell falling on the
            // right.
            line.indent = (width - static_cast<int>(line.text.size())) / 2;
        }
        lines.push_back(std::move(line));
        while (p < s.size() && s[p] == U' ') {
            ++p;
        }
        // Takes a single break, so two in a row give an empty line.
        if (p < s.size() && s[p] == U'\n') {
            ++p;
        }
    }
    return lines;
}
