/*
 * Decodes UTF-8 by reading a sequence length from each lead byte and checking its continuation
 * bytes. A byte that starts no complete sequence is passed through as its own value, and decoding
 * resumes at the next byte, so the loop always moves on.
 */
#include "platform/gfx/utf8.h"

namespace gfx {

namespace {
int sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        // Stray continuation bytes and leads from 0xF8 up count as length 1.
        return lead < 0xF0 ? 3 : 1;
    }
    return lead >= 0xC0 ? 2 : 1;
}

bool continuationsFollow(std::string_view text, std::size_t at, int length) {
    // A sequence cut off by the end of the text is not read past it.
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return false;
    }
    for (int k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) {
            return false;
        }
    }
    return true;
}
} // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> codePoints;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = sequenceLength(lead);
        if (length == 1 || !continuationsFollow(text, at, length)) {
            codePoints.push_back(lead);
            ++at;
            continue;
        }
        // The bytes E2 82 AC: 0xE2 & 0x0F is 2, then 0x82, then 0x20AC, the euro sign.
        char32_t value = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            value = (value << 6) |
                    (static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]) & 0x3F);
        }
        codePoints.push_back(value);
        at += static_cast<std::size_t>(length);
    }
    return codePoints;
}

} // namespace gfx
