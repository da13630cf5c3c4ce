/*
 * Fills the cell array and reads lines back from it; putText and fill write through put, so its
 * clip test holds for them too.
 */
#include "platform/tui/screen_buffer.h"

#include <string>

void ScreenBuffer::put(int x, int y, char32_t character, Attribute attribute) {
    // This is the only range check, as at indexes the array directly, so the clip has to lie
    // within the screen.
    if (!clip_.contains({x, y})) {
        return;
    }
    at(x, y) = {character, attribute};
}

int ScreenBuffer::putText(int x, int y, std::string_view utf8, Attribute attribute) {
    const std::u32string text = decodeUtf8(utf8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        put(x + static_cast<int>(i), y, text[i], attribute);
    }
    return static_cast<int>(text.size());
}

void ScreenBuffer::fill(const Rect& r, char32_t character, Attribute attribute) {
    for (int y = r.a.y; y < r.b.y; ++y) {
        for (int x = r.a.x; x < r.b.x; ++x) {
            put(x, y, character, attribute);
        }
    }
}

std::string ScreenBuffer::lineText(int y) const {
    std::string out;
    for (int x = 0; x < width; ++x) {
        out += encodeUtf8(at(x, y).character);
    }
    return out;
}
