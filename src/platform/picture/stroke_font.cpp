#include "platform/picture/stroke_font.h"

#include "platform/picture/raster.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {
#include <hersheyfont.h>
}

namespace gfx {

namespace {
// Font units of a text line above the baseline (the highest strokes of the
// simplex faces) and below it (the descenders).
constexpr int ascentUnits = 25;
constexpr int descentUnits = 7;
// Gap between a vowel's top and the two dots of its umlaut, in font units.
constexpr int diaeresisGapUnits = 4;

struct Letter {
    unsigned char glyph;
    bool diaeresis;
};

// The glyphs that stand for one code point: ASCII as it is, German umlauts as
// their vowel with two dots, sharp s as "ss", anything else as '?'.
void appendLetters(char32_t c, std::vector<Letter>& letters) {
    if (c >= 0x20 && c < 0x7F) {
        letters.push_back({static_cast<unsigned char>(c), false});
        return;
    }
    switch (c) {
    case U'ä':
        letters.push_back({'a', true});
        return;
    case U'ö':
        letters.push_back({'o', true});
        return;
    case U'ü':
        letters.push_back({'u', true});
        return;
    case U'Ä':
        letters.push_back({'A', true});
        return;
    case U'Ö':
        letters.push_back({'O', true});
        return;
    case U'Ü':
        letters.push_back({'U', true});
        return;
    case U'ß':
        letters.push_back({'s', false});
        letters.push_back({'s', false});
        return;
    default:
        letters.push_back({'?', false});
        return;
    }
}

std::vector<Letter> lettersOf(std::string_view text) {
    std::vector<Letter> letters;
    for (char32_t c : decodeUtf8(text)) {
        appendLetters(c, letters);
    }
    return letters;
}
} // namespace

// Where strokes go: u along the text from its start, v up from the baseline,
// both in font units.
struct StrokeFont::Pen {
    FrameBuffer& buffer;
    int x;
    int y;
    double scale;
    TextDirection direction;
    int colour;
    double lengthUnits; // the whole text, for vertical texts that start at the bottom
    double along = 0;   // start of the current glyph

    void stroke(double u1, double v1, double u2, double v2) const {
        const auto [x1, y1] = toScreen(u1, v1);
        const auto [x2, y2] = toScreen(u2, v2);
        rasterLine(buffer, x1, y1, x2, y2, colour);
    }

    std::pair<int, int> toScreen(double u, double v) const {
        const auto across = static_cast<int>(std::lround((ascentUnits - v) * scale));
        const auto alongPixels = static_cast<int>(std::lround(u * scale));
        if (direction == TextDirection::horizontal) {
            return {x + alongPixels, y + across};
        }
        return {x + across, y + static_cast<int>(std::lround(lengthUnits * scale)) - alongPixels};
    }
};

StrokeFont::~StrokeFont() {
    if (font_ != nullptr) {
        hershey_font_free(font_);
    }
}

const hershey_font* StrokeFont::font() {
    if (!loadTried_) {
        loadTried_ = true;
        font_ = hershey_font_load(face_.c_str());
    }
    return font_;
}

bool StrokeFont::loaded() {
    return font() != nullptr;
}

double StrokeFont::advance(unsigned char glyph) {
    return font()->glyphs[glyph].width;
}

int StrokeFont::textWidth(std::string_view text, int charSize) {
    if (!loaded()) {
        return 0;
    }
    double units = 0;
    for (const Letter& letter : lettersOf(text)) {
        units += advance(letter.glyph);
    }
    return static_cast<int>(std::lround(units * charSize / 10.0));
}

int StrokeFont::textHeight(int charSize) const {
    return static_cast<int>(std::lround((ascentUnits + descentUnits) * charSize / 10.0));
}

void StrokeFont::draw(FrameBuffer& buffer, int x, int y, std::string_view text, int charSize,
                      TextDirection direction, int colour) {
    if (!loaded()) {
        return;
    }
    const std::vector<Letter> letters = lettersOf(text);
    double lengthUnits = 0;
    for (const Letter& letter : letters) {
        lengthUnits += advance(letter.glyph);
    }
    Pen pen{buffer, x, y, charSize / 10.0, direction, colour, lengthUnits};
    for (const Letter& letter : letters) {
        const double start = pen.along;
        drawGlyph(pen, letter.glyph);
        if (letter.diaeresis) {
            drawDiaeresis(pen, start, font_->glyphs[letter.glyph]);
        }
    }
}

void StrokeFont::drawGlyph(Pen& pen, unsigned char c) {
    const hershey_glyph& glyph = font_->glyphs[c];
    if (glyph.width == 0) {
        return; // the face has no glyph for this character
    }
    for (const hershey_path* path = glyph.paths; path != nullptr; path = path->next) {
        const hershey_vertex* v = path->verts;
        if (path->nverts == 1) {
            pen.stroke(pen.along + v[0].x, v[0].y, pen.along + v[0].x, v[0].y);
        }
        for (unsigned k = 1; k < path->nverts; ++k) {
            pen.stroke(pen.along + v[k - 1].x, v[k - 1].y, pen.along + v[k].x, v[k].y);
        }
    }
    pen.along += glyph.width;
}

void StrokeFont::drawDiaeresis(Pen& pen, double glyphStart, const hershey_glyph& vowel) {
    int top = 0;
    for (const hershey_path* path = vowel.paths; path != nullptr; path = path->next) {
        for (unsigned k = 0; k < path->nverts; ++k) {
            top = std::max(top, static_cast<int>(path->verts[k].y));
        }
    }
    const double height = top + diaeresisGapUnits;
    const double middle = glyphStart + vowel.width / 2.0;
    for (double dot : {middle - 3, middle + 3}) {
        pen.stroke(dot - 1, height, dot + 1, height);
    }
}

} // namespace gfx
