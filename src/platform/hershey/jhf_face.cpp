/*
 * Turns the text of a .jhf file into a face. parseJhf walks the text with one position: it reads
 * the fixed-width head of a glyph, lets pairsText collect the letters and move the position to the
 * next head, and has glyphOf turn the letters into strokes. Glyphs get consecutive codes from 32,
 * and one malformed glyph rejects the whole face.
 */
#include "platform/hershey/jhf_face.h"

#include <charconv>
#include <cstdio>

namespace hershey {

namespace {
constexpr int firstCode = 32;
// Columns of a glyph's head: its number, then the count of coordinate pairs
// (the left and right bound included).
constexpr std::size_t numberColumns = 5;
constexpr std::size_t countColumns = 3;
// Coordinates are letters around 'R'; the baseline lies 9 units below 'R'.
constexpr int origin = 'R';
constexpr int baseline = 9;

// Numbers are padded with blanks on the left, so "   12" gives 12. A field of blanks only, or one
// with anything after the digits, gives nothing.
std::optional<unsigned> numberIn(std::string_view field) {
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

// Reads one glyph's pairs, which may go on over the following lines; pos is
// moved past the glyph's last line.
std::optional<std::string> pairsText(std::string_view text, std::size_t& pos, unsigned pairs) {
    std::string letters;
    const std::size_t wanted = std::size_t{pairs} * 2;
    // Line breaks do not count towards the wanted letters, but blanks do, because a blank is half
    // of the pen-up pair. 27 pairs need 54 letters.
    while (letters.size() < wanted && pos < text.size()) {
        const char c = text[pos++];
        if (c != '\n' && c != '\r') {
            letters.push_back(c);
        }
    }
    // Skipping all the breaks puts pos on the next head, and lets blank lines at the end of the
    // text pass as its end.
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) {
        ++pos;
    }
    if (letters.size() != wanted) {
        return std::nullopt;
    }
    return letters;
}

Glyph glyphOf(unsigned number, const std::string& letters) {
    Glyph glyph;
    glyph.number = number;
    // The first pair holds the left and right bounds. "MW" gives left -5 and width 10; a following
    // pair "RF" then becomes x 5, y 21.
    const int left = letters[0] - origin;
    glyph.width = static_cast<unsigned>(letters[1] - letters[0]);
    Stroke stroke;
    for (std::size_t k = 2; k + 1 < letters.size(); k += 2) {
        // The pair " R" is no point: it lifts the pen and closes the current stroke.
        if (letters[k] == ' ' && letters[k + 1] == 'R') {
            if (!stroke.empty()) {
                glyph.strokes.push_back(std::move(stroke));
            }
            // A moved-from vector has no guaranteed content, so it is cleared before it is used
            // again.
            stroke.clear();
            continue;
        }
        stroke.push_back({static_cast<short>(letters[k] - origin - left),
                          static_cast<short>(baseline - (letters[k + 1] - origin))});
    }
    // The last stroke has no pen-up after it and is stored here.
    if (!stroke.empty()) {
        glyph.strokes.push_back(std::move(stroke));
    }
    return glyph;
}
} // namespace

std::optional<Face> parseJhf(std::string_view text) {
    Face face;
    std::size_t pos = 0;
    int code = firstCode;
    // Reading stops after code 255, and any further text is ignored.
    while (pos < text.size() && code < static_cast<int>(face.glyphs.size())) {
        if (text.size() - pos < numberColumns + countColumns) {
            return std::nullopt;
        }
        const auto number = numberIn(text.substr(pos, numberColumns));
        const auto pairs = numberIn(text.substr(pos + numberColumns, countColumns));
        // A count of zero is refused because glyphOf reads the two bound letters without checking.
        if (!number || !pairs || *pairs == 0) {
            return std::nullopt;
        }
        pos += numberColumns + countColumns;
        const auto letters = pairsText(text, pos, *pairs);
        if (!letters) {
            return std::nullopt;
        }
        face.glyphs[static_cast<std::size_t>(code++)] = glyphOf(*number, *letters);
    }
    // No glyph was read, as with an empty text.
    if (code == firstCode) {
        return std::nullopt;
    }
    return face;
}

std::optional<Face> readJhfFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, got);
    }
    std::fclose(file);
    return parseJhf(text);
}

} // namespace hershey
