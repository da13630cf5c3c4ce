/*
 * Derives a series' mark, line width and mark size from its place in the group, starting over
 * after four places; places must not be negative.
 */
#include "plot/cairo/plot_style.h"

MarkerShape markerOf(int placeInGroup) {
    constexpr MarkerShape shapes[] = {MarkerShape::circle, MarkerShape::square,
                                      MarkerShape::triangle, MarkerShape::diamond};
    return shapes[placeInGroup % 4];
}

double seriesLineWidth(int placeInGroup) {
    // Place 0 gives 4.0, place 3 gives 1.9, place 4 is 4.0 again.
    return 4.0 - 0.7 * (placeInGroup % 4);
}

double seriesMarkerSize(int placeInGroup) {
    return 13.0 - 2.0 * (placeInGroup % 4);
}
