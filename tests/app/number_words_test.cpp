/*
 * Pins down the texts made from integers, as German words and as plain decimals, and the capacity
 * limit of FixedText.
 */
#include "app/fixed_text.h"
#include "app/number_words.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

TEST(NumberWordsTest, CountsAsGermanWords) {
    // 100 and -1 lie just outside the range that has words and come back as digits; 16, 17, 60 and
    // 71 cover the shortened stems, as in sechzehn and siebzehn.
    const struct {
        int number;
        std::string word;
    } cases[] = {
        {0, "null"},      {1, "eins"},           {7, "sieben"},          {12, "zwölf"},
        {14, "vierzehn"}, {15, "fünfzehn"},      {16, "sechzehn"},       {17, "siebzehn"},
        {20, "zwanzig"},  {21, "einundzwanzig"}, {30, "dreißig"},        {37, "siebenunddreißig"},
        {60, "sechzig"},  {71, "einundsiebzig"}, {99, "neunundneunzig"}, {100, "100"},
        {-1, "-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberWord(c.number).str(), c.word) << c.number;
    }
}

TEST(NumberWordsTest, DecimalTextOfEveryRange) {
    // The last value is the smallest 32-bit int, written as a difference because 2147483648 does
    // not fit an int.
    for (const int number : {0, 9, 10, 14, 5000, 2147483647, -7, -2147483647 - 1}) {
        EXPECT_EQ(decimalText(number).str(), std::to_string(number));
    }
}

TEST(FixedTextTest, JoinsPartsAndRefusesWhatDoesNotFit) {
    FixedText<13> text("Nummern"); // twelve bytes and the terminating zero
    // 7 + 3 + 2 bytes fill the twelve exactly.
    text.append(" 1-").append("14");
    EXPECT_EQ(text.view(), "Nummern 1-14");
    EXPECT_STREQ(text.c_str(), "Nummern 1-14");
    FixedText<13> full("Nummern 1-14");
    EXPECT_THROW(full.append("!"), std::length_error) << "no room for the terminating zero";
    EXPECT_EQ(full.view(), "Nummern 1-14") << "a refused part leaves the text as it was";
}

} // namespace
