#include "platform/window/window_icon.h"

#include <algorithm>
#include <array>
#include <optional>

namespace windowhelper {

namespace {

// The shapes of packaging/tavi.svg, in its units (one a pixel).
struct Point {
    double x;
    double y;
};
struct Segment {
    Point from;
    Point to;
};
struct Square {
    double x;
    double y;
    std::uint32_t colour;
};

constexpr double cornerRadius = 6;
constexpr double strokeHalfWidth = 1;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t yellow = 0xFFFF55;
constexpr std::uint32_t red = 0xFF5555;
constexpr std::uint32_t green = 0x55FF55;
constexpr double squareSize = 5;
constexpr int samplesPerSide = 4;

constexpr std::array<Segment, 6> axes{{
    {{9, 55}, {9, 7}},    // the vertical axis
    {{5, 11}, {9, 7}},    // its arrow head
    {{9, 7}, {13, 11}},   //
    {{9, 55}, {57, 55}},  // the horizontal axis
    {{53, 51}, {57, 55}}, // its arrow head
    {{57, 55}, {53, 59}}, //
}};

constexpr std::array<Square, 7> marks{{
    {13, 46, red},
    {19, 40, red},
    {25, 34, red},
    {31, 28, green},
    {37, 22, green},
    {43, 16, green},
    {49, 10, green},
}};

double squared(double x) {
    return x * x;
}

bool insideRoundedSquare(Point p) {
    const double cx = std::clamp(p.x, cornerRadius, iconSize - cornerRadius);
    const double cy = std::clamp(p.y, cornerRadius, iconSize - cornerRadius);
    return p.x >= 0 && p.y >= 0 && p.x <= iconSize && p.y <= iconSize &&
           squared(p.x - cx) + squared(p.y - cy) <= squared(cornerRadius);
}

// Within the stroke of the segment, with round ends.
bool onStroke(Point p, const Segment& s) {
    if (p.x < std::min(s.from.x, s.to.x) - strokeHalfWidth ||
        p.x > std::max(s.from.x, s.to.x) + strokeHalfWidth ||
        p.y < std::min(s.from.y, s.to.y) - strokeHalfWidth ||
        p.y > std::max(s.from.y, s.to.y) + strokeHalfWidth) {
        return false; // far from it
    }
    const double dx = s.to.x - s.from.x;
    const double dy = s.to.y - s.from.y;
    const double along =
        std::clamp(((p.x - s.from.x) * dx + (p.y - s.from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return squared(p.x - (s.from.x + along * dx)) + squared(p.y - (s.from.y + along * dy)) <=
           squared(strokeHalfWidth);
}

// The colour at the point, painted in the order of the picture: the
// background, the axes, the marks; none outside the rounded square.
std::optional<std::uint32_t> colourAt(Point p) {
    if (!insideRoundedSquare(p)) {
        return std::nullopt;
    }
    std::uint32_t colour = black;
    if (std::any_of(axes.begin(), axes.end(), [p](const Segment& s) { return onStroke(p, s); })) {
        colour = yellow;
    }
    for (const Square& mark : marks) {
        if (p.x >= mark.x && p.x < mark.x + squareSize && p.y >= mark.y &&
            p.y < mark.y + squareSize) {
            colour = mark.colour;
        }
    }
    return colour;
}

// A pixel all of one colour, or none: its corners and centre agree.
std::optional<std::optional<std::uint32_t>> evenPixelAt(int x, int y) {
    const std::optional<std::uint32_t> centre = colourAt({x + 0.5, y + 0.5});
    for (const Point corner : {Point{x + 0.01, y + 0.01}, Point{x + 0.99, y + 0.01},
                               Point{x + 0.01, y + 0.99}, Point{x + 0.99, y + 0.99}}) {
        if (colourAt(corner) != centre) {
            return std::nullopt;
        }
    }
    return centre;
}

// The pixel's samples averaged: their colour weighted by their cover; one
// colour alone where the pixel lies inside one shape.
std::uint32_t pixelAt(int x, int y) {
    if (const std::optional<std::optional<std::uint32_t>> even = evenPixelAt(x, y)) {
        return *even ? 0xFF000000u | **even : 0;
    }
    int covered = 0;
    std::array<int, 3> sum{};
    for (int sy = 0; sy < samplesPerSide; ++sy) {
        for (int sx = 0; sx < samplesPerSide; ++sx) {
            const Point p{x + (sx + 0.5) / samplesPerSide, y + (sy + 0.5) / samplesPerSide};
            if (const std::optional<std::uint32_t> colour = colourAt(p)) {
                ++covered;
                for (int part = 0; part < 3; ++part) {
                    sum[part] += static_cast<int>(*colour >> (16 - 8 * part) & 0xFF);
                }
            }
        }
    }
    if (covered == 0) {
        return 0;
    }
    const std::uint32_t alpha =
        static_cast<std::uint32_t>(covered * 255 / (samplesPerSide * samplesPerSide));
    std::uint32_t pixel = alpha << 24;
    for (int part = 0; part < 3; ++part) {
        pixel |= static_cast<std::uint32_t>(sum[part] / covered) << (16 - 8 * part);
    }
    return pixel;
}

} // namespace

IconPixels iconPixels() {
    IconPixels pixels{};
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            pixels[static_cast<std::size_t>(y * iconSize + x)] = pixelAt(x, y);
        }
    }
    return pixels;
}

} // namespace windowhelper
