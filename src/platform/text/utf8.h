#pragma once

#include <string>
#include <string_view>

// UTF-8 as both platforms read and write it: every text of the program is
// UTF-8 in the source, and widths count characters, not bytes.

// Decodes UTF-8 into code points; a byte that starts no complete sequence
// becomes U+FFFD and decoding goes on at the next byte.
std::u32string decodeUtf8(std::string_view utf8);
// Number of characters (code points) of a UTF-8 text.
int textWidth(std::string_view utf8);
// Encodes one code point as UTF-8.
std::string encodeUtf8(char32_t c);
