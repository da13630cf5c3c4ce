#pragma once

#include <cstdint>

// The colour of an algorithm's lines and marks in the growth pictures of the
// measurement series, as red, green and blue 0..255.
struct AlgorithmColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
