/*
 * Formats durations and slopes for German tables: values are rounded first, printed with a decimal
 * point by fixedText, and then given a comma.
 */
#include "report/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The value (> 0) rounded to three significant digits, and the decimals that
// show exactly those digits.
struct Rounded {
    double value;
    int decimals;
};

Rounded threeSignificant(double value) {
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    const double unit = std::pow(10.0, exponent - 2);
    const double rounded = std::round(value / unit) * unit;
    // Rounding can add a digit, which costs a decimal: 9.996 becomes 10 and is shown as 10,0
    // instead of 10,00.
    if (rounded >= std::pow(10.0, exponent + 1)) {
        ++exponent;
    }
    return {rounded, std::max(0, 2 - exponent)};
}

std::string withComma(double value, int decimals) {
    std::string result = fixedText(value, decimals);
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

} // namespace

std::string fixedText(double value, int decimals) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return {text, end};
}

std::string durationText(std::int64_t nanos) {
    if (nanos <= 0) {
        return "0 µs";
    }
    const Rounded micros = threeSignificant(static_cast<double>(nanos) / 1e3);
    // The unit is chosen after rounding, so 999,600 ns, which rounds to 1000 µs, becomes "1,00
    // ms".
    if (micros.value < 1000) {
        return withComma(micros.value, micros.decimals) + " µs";
    }
    const Rounded millis = threeSignificant(static_cast<double>(nanos) / 1e6);
    return withComma(millis.value, millis.decimals) + " ms";
}

std::string slopeText(std::optional<double> slope) {
    return slope ? withComma(*slope, 2) : "–";
}
