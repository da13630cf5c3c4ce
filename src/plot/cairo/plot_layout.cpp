#include "plot/cairo/plot_layout.h"

namespace {

constexpr double titleHeight = 90;
constexpr double bottomMargin = 10;
// Room inside a panel for the panel title, the tick labels and axis labels.
constexpr double areaLeft = 100;
constexpr double areaTop = 44;
constexpr double areaRight = 64;
constexpr double areaBottom = 62;

PlotRect cell(int column, int row) {
    const double width = plotWidth / 2.0;
    const double height = (plotHeight - titleHeight - bottomMargin) / 2.0;
    const double left = column * width;
    const double top = titleHeight + row * height;
    return {left, top, left + width, top + height};
}

PlotRect areaOf(const PlotRect& panel) {
    return {panel.left + areaLeft, panel.top + areaTop, panel.right - areaRight,
            panel.bottom - areaBottom};
}

PlotLayout buildLayout() {
    PlotLayout layout{};
    layout.title = {0, 0, plotWidth, titleHeight};
    layout.panels = {cell(0, 0), cell(1, 0), cell(0, 1)};
    for (int p = 0; p < 3; ++p) {
        layout.areas[p] = areaOf(layout.panels[p]);
    }
    const PlotRect legendCell = cell(1, 1);
    layout.legend = {legendCell.left + areaLeft, legendCell.top + areaTop, legendCell.right - 20,
                     legendCell.bottom - 10};
    return layout;
}

} // namespace

const PlotLayout& plotLayout() {
    static const PlotLayout layout = buildLayout();
    return layout;
}
