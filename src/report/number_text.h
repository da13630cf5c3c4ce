#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Numbers as the text and markdown tables show them, with a decimal comma.

// A duration with three significant digits in µs, or in ms from 1 ms on:
// "0,412 µs", "12,3 µs", "999 µs", "1,00 ms", "1230 ms".
std::string durationText(std::int64_t nanos);

// A number with the given decimals and a decimal point, whatever the locale.
std::string fixedText(double value, int decimals);

// A growth slope with two decimals ("2,01"), or "–" when there is none.
std::string slopeText(std::optional<double> slope);
