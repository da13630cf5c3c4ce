/*
 * Sets colour and font and draws text and filled marks directly on a Cairo context. Both settings
 * are kept in the context, so callers choose them before they measure or draw. Aligned text is
 * measured first and then shifted, and upward text is the same drawing in a rotated coordinate
 * system.
 */
#include "plot/cairo/plot_text.h"

#include <numbers>

void setColour(cairo_t* cr, const Rgb& colour) {
    // Cairo takes colour parts from 0 to 1, so 255 becomes 1.0.
    cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void setFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, plotFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double textWidthOf(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The advance rather than the ink width, so that spaces at the ends count too.
    return extents.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    const double width = textWidthOf(cr, text);
    // With x = 100 and a width of 40 the text starts at 100 (left), 80 (centre) or 60 (right).
    const double left = align == Align::left     ? x
                        : align == Align::centre ? x - width / 2
                                                 : x - width;
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
}

void drawUpwardText(cairo_t* cr, const std::string& text, double x, double y) {
    // Save and restore keep the shift and rotation from affecting later drawing. Moving the origin
    // to (x, y) first makes the text turn about that point.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -std::numbers::pi / 2);
    drawText(cr, text, 0, 0, Align::centre);
    cairo_restore(cr);
}

void drawMarker(cairo_t* cr, MarkerShape shape, double x, double y, double size) {
    const double r = size / 2;
    switch (shape) {
    case MarkerShape::circle:
        cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
        break;
    case MarkerShape::square:
        cairo_rectangle(cr, x - r * 0.85, y - r * 0.85, r * 1.7, r * 1.7);
        break;
    case MarkerShape::triangle:
        cairo_move_to(cr, x, y - r * 1.15);
        cairo_line_to(cr, x + r, y + r * 0.75);
        cairo_line_to(cr, x - r, y + r * 0.75);
        cairo_close_path(cr);
        break;
    case MarkerShape::diamond:
        cairo_move_to(cr, x, y - r * 1.2);
        cairo_line_to(cr, x + r * 1.2, y);
        cairo_line_to(cr, x, y + r * 1.2);
        cairo_line_to(cr, x - r * 1.2, y);
        cairo_close_path(cr);
        break;
    }
    // Filling also clears the path, so the next mark starts afresh.
    cairo_fill(cr);
}
