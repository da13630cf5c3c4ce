#pragma once

#include "platform/picture/frame_buffer.h"

#include <string>
#include <string_view>

struct hershey_font;
struct hershey_glyph;

namespace gfx {

enum class TextDirection { horizontal, vertical };

// A Hershey stroke face, drawn as lines. Character size n draws a font unit as
// n / 10 pixels, so size 6 is one and a half times size 4. The face is read
// from the installed Hershey font files at its first use; without the file,
// text draws nothing.
class StrokeFont {
  public:
    explicit StrokeFont(std::string face) : face_(std::move(face)) {}
    ~StrokeFont();
    StrokeFont(const StrokeFont&) = delete;
    StrokeFont& operator=(const StrokeFont&) = delete;

    // Draws the text (UTF-8) with its top left corner at (x, y). A vertical text
    // reads upwards; (x, y) is then the top left corner of its rotated box.
    void draw(FrameBuffer& buffer, int x, int y, std::string_view text, int charSize,
              TextDirection direction, int colour);
    // Length of the text along its direction, and the height of a line, in pixels.
    int textWidth(std::string_view text, int charSize);
    int textHeight(int charSize) const;
    bool loaded();

  private:
    struct Pen;
    const hershey_font* font();
    void drawGlyph(Pen& pen, unsigned char c);
    void drawDiaeresis(Pen& pen, double glyphStart, const hershey_glyph& vowel);
    double advance(unsigned char glyph);

    std::string face_;
    hershey_font* font_ = nullptr;
    bool loadTried_ = false;
};

} // namespace gfx
