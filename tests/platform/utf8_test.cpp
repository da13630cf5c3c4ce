#include "platform/text/utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The one decoder of both platforms: what the dialogs show and what the
// graphics font draws come from the same code points.
TEST(Utf8Test, DecodesWellFormedTextAndReplacesEveryMalformedByte) {
    const struct {
        const char* name;
        std::string utf8;
        std::u32string decoded;
    } cases[] = {
        {"ascii", "Betrag", U"Betrag"},
        {"two, three and four bytes", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", U"ä€😀"},
        {"Latin-1 byte before a letter",
         "\xE4"
         "b",
         U"\uFFFD"
         "b"},
        {"lead byte at the end", "a\xC3", U"a\uFFFD"},
        {"lone continuation byte", "\x80x", U"\uFFFDx"},
        {"lead byte without its continuation", "\xC3x", U"\uFFFDx"},
        {"empty", "", U""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUtf8(c.utf8), c.decoded) << c.name;
    }
}

TEST(Utf8Test, WidthCountsCharactersAndEncodingRoundTrips) {
    EXPECT_EQ(textWidth("Menü"), 4);
    EXPECT_EQ(textWidth("\xE4"
                        "b"),
              2);
    for (char32_t c : {U'a', U'ä', U'€', U'😀'}) {
        EXPECT_EQ(decodeUtf8(encodeUtf8(c)), std::u32string(1, c));
    }
}

} // namespace
