/*
 * Writes integers as digits or as German cardinals into fixed buffers, so that both functions also
 * work in constant expressions; numberWord hands numbers outside 0 to 99 to decimalText.
 */
#pragma once

#include "app/fixed_text.h"

#include <array>
#include <cstddef>
#include <string_view>

// Counts as the program's German texts write them, also at compile time.
using NumberText = FixedText<24>;

// "14", "-3".
constexpr NumberText decimalText(int number) {
    std::array<char, 12> reversed{};
    std::size_t length = 0;
    // Widened before negating, because the lowest int has no positive counterpart in int.
    long long rest = number < 0 ? -static_cast<long long>(number) : number;
    // Runs at least once, so 0 gives "0". Digits come out lowest first, 14 as '4', '1', and are
    // appended in reverse below.
    do {
        reversed[length++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    NumberText text(number < 0 ? "-" : "");
    while (length > 0) {
        text.append(std::string_view(&reversed[--length], 1));
    }
    return text;
}

// "vierzehn", "einundzwanzig": the cardinal as a word from 0 to 99, in
// digits outside of it.
constexpr NumberText numberWord(int number) {
    constexpr std::array<std::string_view, 20> belowTwenty{
        "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
        "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
        "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    constexpr std::array<std::string_view, 10> tens{"",        "",        "zwanzig", "dreißig",
                                                    "vierzig", "fünfzig", "sechzig", "siebzig",
                                                    "achtzig", "neunzig"};
    if (number < 0 || number > 99) {
        return decimalText(number);
    }
    if (number < 20) {
        return NumberText(belowTwenty[static_cast<std::size_t>(number)]);
    }
    // The ones precede the tens: 42 becomes "zwei", "und", "vierzig", while 40 skips the first two
    // parts.
    const auto one = static_cast<std::size_t>(number % 10);
    NumberText word;
    if (one > 0) {
        // Before "und" one is "ein": einundzwanzig.
        word.append(one == 1 ? "ein" : belowTwenty[one]).append("und");
    }
    return word.append(tens[static_cast<std::size_t>(number / 10)]);
}
