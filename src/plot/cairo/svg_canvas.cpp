/*
 * Collects an SVG document as text while the canvas is drawn on. moveTo, lineTo and the shapes add
 * to path_; stroke or fill turns it into one path element in body_, with the colour, width and
 * dashes set at that moment, and empties it. Text and background go straight into body_, so the
 * order of calls is the stacking order. Clipping opens a group that unclip closes, and document()
 * wraps the body without changing it.
 */
#include "plot/cairo/svg_canvas.h"

#include "plot/cairo/cairo_canvas.h"

#include <charconv>
#include <cstdio>

namespace {

// A coordinate with at most two decimals, without trailing zeros.
std::string number(double value) {
    char text[32];
    // to_chars ignores the locale, so the decimal separator is a point, as SVG requires.
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    std::string result(text, end);
    // Two decimals are always written, so only zeros after the point can go: 12.50 becomes "12.5",
    // and 100.00 becomes "100." and then "100".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') {
        result.pop_back();
    }
    // A small negative value such as -0.001 is rounded to "-0.00" and would end up as "-0".
    return result == "-0" ? "0" : result;
}

std::string hex(const PlotColour& colour) {
    // Room for "#", six digits and the terminating zero: 255, 0, 16 gives "#ff0010".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

// The value is inserted as it is, so it must not contain a double quote, "&" or "<".
std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

const char* anchorOf(Align align) {
    switch (align) {
    case Align::left:
        return "start";
    case Align::centre:
        return "middle";
    case Align::right:
        return "end";
    }
    return "start";
}

} // namespace

std::string svgEscaped(const std::string& text) {
    std::string escaped;
    // Works byte by byte, which leaves UTF-8 intact: the bytes of an umlaut never equal one of
    // these ASCII characters.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The 1 by 1 surface is never drawn on; it only gives Cairo a context to measure text with.
// measureSurface_ has to be declared before measure_, since members are initialised in that order
// and the context is created from the surface.
SvgCanvas::SvgCanvas(int width, int height)
    : width_(width), height_(height),
      measureSurface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy),
      measure_(cairo_create(measureSurface_.get()), cairo_destroy) {}

SvgCanvas::~SvgCanvas() = default;

void SvgCanvas::setColour(const PlotColour& colour) {
    colour_ = hex(colour);
}

void SvgCanvas::setLineWidth(double width) {
    lineWidth_ = width;
}

void SvgCanvas::setDashed(bool dashed) {
    dashed_ = dashed;
}

void SvgCanvas::setRoundJoins(bool round) {
    roundJoins_ = round;
}

// Appends a command letter and its points to the path, one piece at a time.
void SvgCanvas::addToPath(char command, std::initializer_list<double> values) {
    // 'M' with 10 and 20.5 adds "M10 20.5". No separator is needed between pieces, as each begins
    // with its letter.
    path_ += command;
    bool first = true;
    for (const double value : values) {
        if (!first) {
            path_ += ' ';
        }
        path_ += number(value);
        first = false;
    }
}

void SvgCanvas::moveTo(double x, double y) {
    addToPath('M', {x, y});
}

void SvgCanvas::lineTo(double x, double y) {
    addToPath('L', {x, y});
}

void SvgCanvas::closePath() {
    path_ += "Z";
}

void SvgCanvas::rectangle(double left, double top, double width, double height) {
    moveTo(left, top);
    // Lower-case commands are relative to the current point, so the sides are given as lengths:
    // right, down and back left, with 'Z' drawing the last one.
    addToPath('h', {width});
    addToPath('v', {height});
    addToPath('h', {-width});
    path_ += 'Z';
}

void SvgCanvas::circle(double x, double y, double radius) {
    // Two half circles, from the leftmost point to the rightmost and back, because SVG draws
    // nothing for an arc that ends where it starts. The values after the radii are rotation,
    // large-arc flag and sweep flag; both arcs turn the same way and so form the two halves.
    moveTo(x - radius, y);
    addToPath('A', {radius, radius, 0, 1, 0, x + radius, y});
    addToPath('A', {radius, radius, 0, 1, 0, x - radius, y});
    path_ += 'Z';
}

void SvgCanvas::stroke() {
    if (!path_.empty()) {
        // Without fill "none" SVG would fill the path in black.
        body_ += "<path" + attribute("d", path_) + attribute("fill", "none") +
                 attribute("stroke", colour_) + attribute("stroke-width", number(lineWidth_)) +
                 (dashed_ ? attribute("stroke-dasharray", "8 5") : "") +
                 (roundJoins_ ? attribute("stroke-linejoin", "round") : "") + "/>\n";
    }
    path_.clear();
}

void SvgCanvas::fill() {
    if (!path_.empty()) {
        body_ += "<path" + attribute("d", path_) + attribute("fill", colour_) + "/>\n";
    }
    path_.clear();
}

void SvgCanvas::paint(const PlotColour& colour) {
    body_ += "<rect" + attribute("width", "100%") + attribute("height", "100%") +
             attribute("fill", hex(colour)) + "/>\n";
}

void SvgCanvas::clipTo(double left, double top, double width, double height) {
    // clips_ only counts up, even after unclip, so that no id occurs twice in the document. A clip
    // inside another nests its group and shows only what both let through.
    const std::string id = "bereich" + std::to_string(++clips_);
    body_ += "<clipPath" + attribute("id", id) + "><rect" + attribute("x", number(left)) +
             attribute("y", number(top)) + attribute("width", number(width)) +
             attribute("height", number(height)) + "/></clipPath>\n<g" +
             attribute("clip-path", "url(#" + id + ")") + ">\n";
    ++openClips_;
}

void SvgCanvas::unclip() {
    // An unclip without an open clip is ignored, since a stray closing tag would make the document
    // malformed.
    if (openClips_ > 0) {
        body_ += "</g>\n";
        --openClips_;
    }
}

std::string SvgCanvas::textElement(const std::string& text, const std::string& place, Align align,
                                   const TextStyle& style) const {
    return "<text" + place + attribute("font-family", plotFont) +
           attribute("font-size", number(style.size)) +
           (style.bold ? attribute("font-weight", "bold") : "") + attribute("fill", colour_) +
           attribute("text-anchor", anchorOf(align)) + ">" + svgEscaped(text) + "</text>\n";
}

void SvgCanvas::text(const std::string& text, double x, double y, Align align,
                     const TextStyle& style) {
    body_ += textElement(text, attribute("x", number(x)) + attribute("y", number(y)), align, style);
}

void SvgCanvas::upwardText(const std::string& text, double x, double y, const TextStyle& style) {
    // The text is placed at the origin and the transform moves it to (x, y); rotating about the
    // origin then turns it about its own anchor.
    body_ += textElement(
        text,
        attribute("x", "0") + attribute("y", "0") +
            attribute("transform", "translate(" + number(x) + " " + number(y) + ") rotate(-90)"),
        Align::centre, style);
}

double SvgCanvas::textWidth(const std::string& text, const TextStyle& style) {
    return CairoCanvas(measure_.get()).textWidth(text, style);
}

std::string SvgCanvas::document() const {
    std::string closing;
    // Closes groups still open in the returned text only, so drawing can go on afterwards. A path
    // not yet stroked or filled isn't included.
    for (int open = openClips_; open > 0; --open) {
        closing += "</g>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg" +
           attribute("xmlns", "http://www.w3.org/2000/svg") +
           attribute("width", std::to_string(width_) + "px") +
           attribute("height", std::to_string(height_) + "px") +
           attribute("viewBox", "0 0 " + std::to_string(width_) + " " + std::to_string(height_)) +
           ">\n" + body_ + closing + "</svg>\n";
}
