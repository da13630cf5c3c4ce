/*
 * Walks a text one UTF-8 sequence at a time and copies, escapes or rejects each. sequenceAt
 * decides whether the bytes form a character, isControl whether that character must be escaped,
 * and controlEscape how it is written. Bytes that form no character are escaped singly.
 */
#include "report/shown_text.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence at i and its code point, or 0 when the
// bytes there are no complete, shortest sequence.
std::size_t sequenceAt(const std::string& text, std::size_t i, char32_t& point) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 lie beyond U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1fU;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0fU;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07U;
    } else {
        return 0;
    }
    // Must precede the loop, which would otherwise read past a sequence cut off at the end.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0U) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: 0xc3 0xbc gives 3 << 6 | 0x3c = 0xfc, "ü".
        point = (point << 6) | (byte(i + k) & 0x3fU);
    }
    // Indexed by length: 0xe0 0x80 0x80 decodes to 0, below 0x800, and is refused as overlong.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
        return 0;
    }
    return length;
}

std::string escaped(const char* format, unsigned value) {
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string controlEscape(char32_t point) {
    switch (point) {
    case 0x1b:
        return "\\e";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return point < 0x80 ? escaped("\\x%02x", point) : escaped("\\u%04x", point);
    }
}

bool isControl(char32_t point) {
    return point < 0x20 || (point >= 0x7f && point <= 0x9f);
}

} // namespace

std::string shownText(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        char32_t point = 0;
        const std::size_t length = sequenceAt(text, i, point);
        if (length == 0) {
            // Without the cast a signed char would be widened to ffffffff for 0xff. Advancing by
            // one byte lets a valid character right after the bad byte still be recognised.
            shown += escaped("\\x%02x", static_cast<unsigned char>(text[i]));
            ++i;
        } else if (isControl(point)) {
            shown += controlEscape(point);
            i += length;
        } else {
            shown.append(text, i, length);
            i += length;
        }
    }
    return shown;
}

std::string quotedText(const std::string& text) {
    return "„" + shownText(text) + "“";
}
