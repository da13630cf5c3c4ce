#pragma once

#include <cstdint>

// Colours and marks of the growth pictures. Related algorithms (the two
// bubble sorts, the two quick sorts, the two heap sorts...) have related
// colours; every colour is used by one algorithm only.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

enum class MarkerShape { circle, square, triangle, diamond };

Rgb algorithmColour(int bit);
MarkerShape algorithmMarker(int bit);

// Lines are drawn in catalogue order, each a little thinner and with smaller
// marks than the one before, so that where several algorithms have the same
// values, the earlier ones still show around the later ones.
double seriesLineWidth(int drawn); // drawn: how many lines came before (0..13)
double seriesMarkerSize(int drawn);

inline constexpr Rgb backgroundColour{255, 255, 255};
inline constexpr Rgb textColour{20, 20, 20};
inline constexpr Rgb noteColour{100, 100, 100};
inline constexpr Rgb gridColour{225, 225, 225};
inline constexpr Rgb axisColour{60, 60, 60};
inline constexpr Rgb guideColour{120, 120, 120};

inline constexpr const char* plotFont = "DejaVu Sans";
