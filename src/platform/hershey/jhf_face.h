#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Hershey stroke face as read from a .jhf file: one glyph per character
// code, from 32 on in the file's order. Coordinates are font units, x from
// the glyph's left edge, y up from the baseline.
namespace hershey {

struct Vertex {
    short x = 0;
    short y = 0;
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

// One stroke of the pen, drawn through its vertices in order.
using Stroke = std::vector<Vertex>;

struct Glyph {
    unsigned number = 0; // the number the file gives the glyph
    unsigned width = 0;  // the advance; 0: the face has no glyph for the code
    std::vector<Stroke> strokes;
};

struct Face {
    std::array<Glyph, 256> glyphs;
};

// The face in a .jhf text; nothing when the text is not one.
std::optional<Face> parseJhf(std::string_view text);
// The face in a .jhf file; nothing when it cannot be read or is not one.
std::optional<Face> readJhfFile(const std::string& path);

} // namespace hershey
