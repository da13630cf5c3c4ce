/*
 * Carries out Canvas drawing on one Cairo context, which keeps the state between calls. A path
 * grows until stroke() or fill() uses it up, while colour and line style stay until changed. Text
 * sets its font at each call and is measured in the font it is drawn in, so that the alignment
 * fits.
 */
#include "plot/cairo/cairo_canvas.h"

#include <numbers>

void CairoCanvas::setColour(const PlotColour& colour) {
    cairo_set_source_rgb(cr_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void CairoCanvas::setLineWidth(double width) {
    cairo_set_line_width(cr_, width);
}

void CairoCanvas::setDashed(bool dashed) {
    const double dashes[] = {8, 5};
    cairo_set_dash(cr_, dashed ? dashes : nullptr, dashed ? 2 : 0, 0);
}

void CairoCanvas::setRoundJoins(bool round) {
    cairo_set_line_join(cr_, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
}

void CairoCanvas::moveTo(double x, double y) {
    cairo_move_to(cr_, x, y);
}

void CairoCanvas::lineTo(double x, double y) {
    cairo_line_to(cr_, x, y);
}

void CairoCanvas::closePath() {
    cairo_close_path(cr_);
}

void CairoCanvas::rectangle(double left, double top, double width, double height) {
    cairo_rectangle(cr_, left, top, width, height);
}

void CairoCanvas::circle(double x, double y, double radius) {
    // Without a new sub-path Cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x, y, radius, 0, 2 * std::numbers::pi);
}

void CairoCanvas::stroke() {
    cairo_stroke(cr_);
}

void CairoCanvas::fill() {
    cairo_fill(cr_);
}

void CairoCanvas::paint(const PlotColour& colour) {
    setColour(colour);
    cairo_paint(cr_);
}

void CairoCanvas::clipTo(double left, double top, double width, double height) {
    // unclip() returns to the state saved here, so a colour, line style or font set in between is
    // undone with the clip. Each clipTo() needs its unclip(), and a path left open before it would
    // become part of the clip.
    cairo_save(cr_);
    cairo_rectangle(cr_, left, top, width, height);
    cairo_clip(cr_);
}

void CairoCanvas::unclip() {
    cairo_restore(cr_);
}

void CairoCanvas::useFont(const TextStyle& style) {
    cairo_select_font_face(cr_, plotFont, CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, style.size);
}

double CairoCanvas::textWidth(const std::string& text, const TextStyle& style) {
    useFont(style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // The advance, not the inked width, so that blanks at the ends count.
    return extents.x_advance;
}

void CairoCanvas::text(const std::string& text, double x, double y, Align align,
                       const TextStyle& style) {
    const double width = textWidth(text, style);
    const double left = align == Align::left     ? x
                        : align == Align::centre ? x - width / 2
                                                 : x - width;
    cairo_move_to(cr_, left, y);
    cairo_show_text(cr_, text.c_str());
    // cairo_show_text leaves a current point behind the text; a later lineTo() would start from
    // there.
    cairo_new_path(cr_);
}

void CairoCanvas::upwardText(const std::string& text, double x, double y, const TextStyle& style) {
    cairo_save(cr_);
    // The origin moves to (x, y) before the quarter turn, so that text() can centre at 0, 0 along
    // a baseline running upwards.
    cairo_translate(cr_, x, y);
    cairo_rotate(cr_, -std::numbers::pi / 2);
    this->text(text, 0, 0, Align::centre, style);
    cairo_restore(cr_);
}
