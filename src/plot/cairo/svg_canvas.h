#pragma once

#include "plot/cairo/canvas.h"

#include <cairo.h>
#include <initializer_list>
#include <memory>
#include <string>

// Writes an SVG document: lines and marks as paths, every label as a text
// element in the picture's font, so that a teacher can edit it. Text widths
// (for the layout) are measured with Cairo in the same font.
class SvgCanvas final : public Canvas {
  public:
    SvgCanvas(int width, int height);
    ~SvgCanvas() override;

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

    // The whole document, closed.
    std::string document() const;

  private:
    void addToPath(char command, std::initializer_list<double> values);
    std::string textElement(const std::string& text, const std::string& place, Align align,
                            const TextStyle& style) const;

    int width_;
    int height_;
    std::string body_;
    std::string path_;
    std::string colour_ = "#000000";
    double lineWidth_ = 1;
    bool dashed_ = false;
    bool roundJoins_ = false;
    int clips_ = 0;
    int openClips_ = 0;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> measureSurface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> measure_;
};

// Text as SVG's character data and attribute values need it.
std::string svgEscaped(const std::string& text);
