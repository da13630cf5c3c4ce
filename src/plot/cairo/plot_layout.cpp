/*
 * Divides the fixed picture area into title, legends, panels and row labels. Columns share the
 * width between the margins, and three rows share the height below the legends; the row labels
 * then take their heights from the first column.
 */
#include "plot/cairo/plot_layout.h"

#include <algorithm>

namespace {

constexpr double titleHeight = 88;
constexpr double legendHeight = 100;
constexpr double leftMargin = 112; // the row's title and the value labels
constexpr double rightMargin = 10;
constexpr double guideRoom = 66;    // right of each panel: the guides' labels
constexpr double bottomMargin = 58; // the counts and "Elementanzahl N"
constexpr double rowGap = 18;

} // namespace

PlotLayout plotLayout(int groups) {
    // Keeps the division below from dividing by 0 and makes sure that areas.front() exists.
    groups = std::max(1, groups);
    PlotLayout layout{};
    layout.title = {0, 0, plotWidth, titleHeight};
    const double columnWidth = (plotWidth - leftMargin - rightMargin) / groups;
    const double panelsTop = titleHeight + legendHeight;
    // One rowGap is added back because the last row needs none below it: (1000 - 188 - 58 + 18) /
    // 3 is about 257.3, and the last panel ends at 942, exactly bottomMargin above the edge.
    const double rowHeight = (plotHeight - panelsTop - bottomMargin + rowGap) / 3;
    for (int g = 0; g < groups; ++g) {
        const double left = leftMargin + g * columnWidth;
        layout.legends.push_back({left, titleHeight, left + columnWidth - 8, panelsTop - 6});
        std::array<PlotRect, 3> column{};
        for (int row = 0; row < 3; ++row) {
            const double top = panelsTop + row * rowHeight;
            // With two groups a column is 1278 / 2 = 639 wide, so the first panel runs from 112 to
            // 685.
            column[row] = {left, top, left + columnWidth - guideRoom, top + rowHeight - rowGap};
        }
        layout.areas.push_back(column);
    }
    for (int row = 0; row < 3; ++row) {
        const PlotRect& area = layout.areas.front()[row];
        layout.rowLabels[row] = {0, area.top, leftMargin - 8, area.bottom};
    }
    return layout;
}

bool overlaps(const PlotRect& a, const PlotRect& b) {
    // Rectangles that only share an edge do not overlap, in line with contains(), which leaves out
    // the right and bottom edges.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
