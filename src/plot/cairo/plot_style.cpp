#include "plot/cairo/plot_style.h"

#include <array>

namespace {

constexpr std::array<Rgb, 14> colours{{
    {31, 78, 156},   // Bubble Sort: dark blue
    {79, 163, 224},  // Bubble Sort (optimiert): light blue
    {230, 97, 0},    // Ripple Sort: orange
    {214, 160, 0},   // Shaker Sort: amber
    {26, 127, 55},   // Quick Sort (rekursiv): green
    {110, 200, 80},  // Quick Sort (iterativ): light green
    {192, 40, 40},   // Insertion Sort: red
    {240, 128, 128}, // Selection Sort: salmon
    {108, 52, 131},  // Heap Sort (top down): purple
    {180, 130, 210}, // Heap Sort (bottom up): lavender
    {130, 90, 60},   // Merge Sort (iterativ): brown
    {225, 30, 140},  // Shell Sort: magenta
    {0, 160, 160},   // Radix Exchange Sort: teal
    {140, 140, 0},   // Straight Radix Sort: olive
}};

} // namespace

Rgb algorithmColour(int bit) {
    return colours[static_cast<std::size_t>(bit) % colours.size()];
}

MarkerShape algorithmMarker(int bit) {
    constexpr MarkerShape shapes[] = {MarkerShape::circle, MarkerShape::square,
                                      MarkerShape::triangle, MarkerShape::diamond};
    return shapes[bit % 4];
}

double seriesLineWidth(int drawn) {
    return 4.2 - 0.14 * drawn;
}

double seriesMarkerSize(int drawn) {
    return 16.0 - 0.65 * drawn;
}
