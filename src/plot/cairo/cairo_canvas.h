/*
 * Puts a Cairo context behind the Canvas interface, so that drawing code needs no Cairo calls of
 * its own. The object holds nothing but the context pointer: path, colour, line style, font and
 * clip all live in the context, and two canvases on one context would share them.
 */
#pragma once

#include "plot/cairo/canvas.h"

#include <cairo.h>

// Draws with Cairo on any of its surfaces (the PNG's image surface); the
// caller owns the context.
class CairoCanvas final : public Canvas {
  public:
    explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}

    void setColour(const PlotColour& colour) override;
    void setLineWidth(double width) override;
    void setDashed(bool dashed) override;
    void setRoundJoins(bool round) override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void closePath() override;
    void rectangle(double left, double top, double width, double height) override;
    void circle(double x, double y, double radius) override;
    void stroke() override;
    void fill() override;
    void paint(const PlotColour& colour) override;
    void clipTo(double left, double top, double width, double height) override;
    void unclip() override;
    void text(const std::string& text, double x, double y, Align align,
              const TextStyle& style) override;
    void upwardText(const std::string& text, double x, double y, const TextStyle& style) override;
    double textWidth(const std::string& text, const TextStyle& style) override;

  private:
    void useFont(const TextStyle& style);

    // Borrowed: the class neither references nor destroys it, so it must outlive the canvas.
    cairo_t* cr_;
};
