#pragma once

#include "plot/plot_picture.h"

#include <string>

// What the growth pictures are drawn on: one drawing for the PNG (Cairo) and
// for the SVG (written as text, with its labels as text elements). Paths are
// built with moveTo/lineTo/rectangle/circle and ended by stroke or fill.

enum class Align { left, centre, right };

struct TextStyle {
    double size;
    bool bold = false;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void setColour(const PlotColour& colour) = 0;
    virtual void setLineWidth(double width) = 0;
    // Dashes of 8 drawn and 5 left out, or whole lines.
    virtual void setDashed(bool dashed) = 0;
    virtual void setRoundJoins(bool round) = 0;

    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void closePath() = 0;
    virtual void rectangle(double left, double top, double width, double height) = 0;
    virtual void circle(double x, double y, double radius) = 0;
    virtual void stroke() = 0;
    virtual void fill() = 0;
    // The whole picture in the colour.
    virtual void paint(const PlotColour& colour) = 0;

    // Everything drawn until unclip() stays inside the rectangle.
    virtual void clipTo(double left, double top, double width, double height) = 0;
    virtual void unclip() = 0;

    // Text with its baseline at y, aligned at x; upward: turned a quarter to
    // the left, reading upwards, centred on (x, y).
    virtual void text(const std::string& text, double x, double y, Align align,
                      const TextStyle& style) = 0;
    virtual void upwardText(const std::string& text, double x, double y,
                            const TextStyle& style) = 0;
    virtual double textWidth(const std::string& text, const TextStyle& style) = 0;
};

inline constexpr const char* plotFont = "DejaVu Sans";
