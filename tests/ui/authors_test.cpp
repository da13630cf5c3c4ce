/*
 * Checks the author texts for what their users rely on: line widths that fit the dialog's boxes, a
 * fixed "XY - Name" layout, and a status line that agrees with the initials in those lines.
 */
#include "platform/tui/screen_buffer.h"
#include "ui/authors.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

// The author dialog's boxes are made for these widths.
constexpr std::array<int, authorLineCount> lineWidths{22, 16, 20, 17, 16, 19, 19};

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

TEST(Authors, EachLineHasTheWidthItsBoxIsMadeFor) {
    for (int i = 0; i < authorLineCount; ++i) {
        EXPECT_EQ(textWidth(authorLines()[i]), lineWidths[i]) << authorLines()[i];
    }
}

TEST(Authors, EachLineIsInitialsHyphenAndName) {
    for (std::string_view line : authorLines()) {
        SCOPED_TRACE(std::string(line));
        // Stops the test for a line too short to be indexed: two initials and " - " fill positions
        // 0 to 4, so the name starts at 5.
        ASSERT_GT(line.size(), 5U);
        EXPECT_TRUE(isUpper(line[0]) && isUpper(line[1]));
        EXPECT_EQ(line.substr(2, 3), " - ");
        EXPECT_TRUE(isUpper(line[5]));
        // The initials are those of the name's words.
        EXPECT_EQ(line[0], line[5]);
    }
}

TEST(Authors, TheStatusLineListsTheInitialsOfTheAuthorLines) {
    std::string expected;
    for (std::string_view line : authorLines()) {
        expected += std::string(line.substr(0, 2)) + ' ';
    }
    // Removes the space after the last pair, which the loop adds as well.
    expected.pop_back();
    EXPECT_EQ(statusInitials(), expected);
    EXPECT_EQ(statusInitials(), "SP ZM ET DA HS GR DE");
}

TEST(Authors, TheStatusNoticeNamesTheTeam) {
    EXPECT_NE(statusNotice().find("TAVI-Team"), std::string_view::npos);
    EXPECT_FALSE(statusNotice().empty());
}

} // namespace
