/*
 * Reads the tilde markup of labels and folds letters to upper case for comparing hot keys.
 */
#include "platform/tui/hot_text.h"

#include "platform/tui/screen_buffer.h"

std::string withoutTildes(std::string_view label) {
    std::string out;
    for (char c : label) {
        if (c != '~') {
            out.push_back(c);
        }
    }
    return out;
}

int hotTextWidth(std::string_view label) {
    return textWidth(withoutTildes(label));
}

char32_t hotLetter(std::string_view label) {
    const std::u32string text = decodeUtf8(label);
    const std::size_t tilde = text.find(U'~');
    // "~s~ave" gives S; a label without a tilde, with nothing after it or starting "~~" gives 0.
    if (tilde == std::u32string::npos || tilde + 1 >= text.size() || text[tilde + 1] == U'~') {
        return 0;
    }
    return foldCase(text[tilde + 1]);
}

char32_t foldCase(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - U'a' + U'A';
    }
    // Latin-1 lower case lies 0x20 above upper case, so 0xE4 becomes 0xC4; 0xF7 is the division
    // sign and has no case.
    const bool latin1Lower = c >= 0xE0 && c <= 0xFE && c != 0xF7;
    return latin1Lower ? c - 0x20 : c;
}
