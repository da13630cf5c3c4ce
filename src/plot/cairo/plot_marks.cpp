/*
 * Builds each mark as a path around its centre and fills it in the canvas's current colour; the
 * swatch strokes its line first and then lays the mark over it.
 */
#include "plot/cairo/plot_marks.h"

void drawMarker(Canvas& canvas, MarkerShape shape, double x, double y, double size) {
    const double r = size / 2;
    switch (shape) {
    case MarkerShape::circle:
        canvas.circle(x, y, r);
        break;
    case MarkerShape::square:
        // The factors bring the four shapes to a similar visual size: for size 10 the circle is 10
        // wide, the square 8.5 and the diamond 12.
        canvas.rectangle(x - r * 0.85, y - r * 0.85, r * 1.7, r * 1.7);
        break;
    case MarkerShape::triangle:
        canvas.moveTo(x, y - r * 1.15);
        canvas.lineTo(x + r, y + r * 0.75);
        canvas.lineTo(x - r, y + r * 0.75);
        canvas.closePath();
        break;
    case MarkerShape::diamond:
        canvas.moveTo(x, y - r * 1.2);
        canvas.lineTo(x + r * 1.2, y);
        canvas.lineTo(x, y + r * 1.2);
        canvas.lineTo(x - r * 1.2, y);
        canvas.closePath();
        break;
    }
    canvas.fill();
}

void drawSwatch(Canvas& canvas, const PlotSeries& series, int placeInGroup, double left, double y,
                double width) {
    canvas.setColour(series.colour);
    canvas.setLineWidth(seriesLineWidth(placeInGroup));
    canvas.moveTo(left, y);
    canvas.lineTo(left + width, y);
    // The stroke must come before drawMarker, whose fill would otherwise take in the line's path
    // as well. The mark keeps the series' colour set above.
    canvas.stroke();
    drawMarker(canvas, markerOf(placeInGroup), left + width / 2, y, seriesMarkerSize(placeInGroup));
}
