#include "platform/terminal_film/cell_sampler.h"

#include <algorithm>
#include <array>

namespace gfx {

namespace {

constexpr char32_t brailleBlank = U'\u2800';
// The bit of each dot of a braille character, by line and column of the dot.
constexpr std::array<std::array<std::uint8_t, dotsPerCellWide>, dotsPerCellHigh> brailleBits{{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};

// A lit pixel or dot: its colour and when it was drawn; colour 0 is dark.
struct Ink {
    std::uint8_t colour = 0;
    std::uint32_t stamp = 0;
    bool lit() const { return colour != 0; }
};

void keepLatest(Ink& kept, const Ink& ink) {
    if (ink.lit() && (!kept.lit() || ink.stamp >= kept.stamp)) {
        kept = ink;
    }
}

// How the pixels along one axis fall into its dots: dot k takes the pixels
// from firstPixel(k) to lastPixel(k), some dots one pixel more than others.
class DotAxis {
  public:
    DotAxis(int pixels, int dots) : pixels_(pixels), dots_(dots) {}

    int dotOf(int pixel) const { return pixel * dots_ / pixels_; }
    int firstPixel(int dot) const { return (dot * pixels_ + dots_ - 1) / dots_; }
    int lastPixel(int dot) const { return firstPixel(dot + 1) - 1; }
    int middle(int dot) const { return (firstPixel(dot) + lastPixel(dot)) / 2; }

  private:
    int pixels_;
    int dots_;
};

template <typename InkAt> Ink latestIn(const InkAt& inkAt, int first, int last) {
    Ink latest;
    for (int i = first; i <= last; ++i) {
        keepLatest(latest, inkAt(i));
    }
    return latest;
}

// Lights the dots of the lit run from first to last (see the header), each
// in the colour of the run's pixel drawn last among those it stands for.
// inkAt(i) reads entry i of the line, dotAt(k) gives dot k of the axis.
template <typename InkAt, typename DotAt>
void lightRun(const DotAxis& axis, int first, int last, const InkAt& inkAt, const DotAt& dotAt) {
    int firstDot = axis.dotOf(first);
    if (axis.middle(firstDot) < first) {
        ++firstDot;
    }
    int lastDot = axis.dotOf(last);
    if (axis.middle(lastDot) > last) {
        --lastDot;
    }
    if (firstDot > lastDot) {
        keepLatest(dotAt(axis.dotOf((first + last) / 2)), latestIn(inkAt, first, last));
        return;
    }
    // The run's ends beyond the dots it lights belong to its first and last dot.
    for (int dot = firstDot; dot <= lastDot; ++dot) {
        const int from = dot == firstDot ? first : axis.firstPixel(dot);
        const int to = dot == lastDot ? last : axis.lastPixel(dot);
        keepLatest(dotAt(dot), latestIn(inkAt, from, to));
    }
}

// Dots of the picture, inclusive bounds.
struct DotWindow {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int wide() const { return right - left + 1; }
    int high() const { return bottom - top + 1; }
};

// The dots of a window of the picture, line by line: the rows of pixels
// reduced across, then the columns of that reduced down. Only the pixels
// under the window are read; runs are cut at its edges, which changes no dot
// but the outermost ones, as a dot depends on the pixels from the middle of
// the dot before it to the middle of the dot after it. So the dots inside a
// margin of one dot are those of the whole picture.
class DotPicture {
  public:
    DotPicture(const FrameBuffer& buffer, const FilmLayout& layout, DotWindow window)
        : window_(window), xAxis_(screenWidth, layout.dotsWide),
          yAxis_(screenHeight, layout.dotsHigh), firstRow_(yAxis_.firstPixel(window.top)),
          lastRow_(yAxis_.lastPixel(window.bottom)),
          across_(static_cast<std::size_t>(window.wide() * (lastRow_ - firstRow_ + 1))),
          dots_(static_cast<std::size_t>(window.wide() * window.high())) {
        reduceRows(buffer);
        reduceColumns();
    }

    // Dot (x, y) of the picture; it lies in the window.
    const Ink& at(int x, int y) const {
        return dots_[index(x - window_.left, y - window_.top, window_.wide())];
    }

  private:
    static std::size_t index(int x, int y, int wide) {
        return static_cast<std::size_t>(y * wide + x);
    }

    Ink& acrossAt(int dot, int row) {
        return across_[index(dot - window_.left, row - firstRow_, window_.wide())];
    }

    void reduceRows(const FrameBuffer& buffer) {
        const int firstColumn = xAxis_.firstPixel(window_.left);
        const int lastColumn = xAxis_.lastPixel(window_.right);
        for (int y = firstRow_; y <= lastRow_; ++y) {
            const std::uint8_t* row = buffer.pixels().data() + index(0, y, screenWidth);
            const auto inkAt = [&](int x) { return Ink{row[x], buffer.stamp(x, y)}; };
            const auto dotAt = [&](int dot) -> Ink& { return acrossAt(dot, y); };
            for (int first = firstColumn; first <= lastColumn; ++first) {
                if (row[first] == 0) {
                    continue;
                }
                int last = first;
                while (last + 1 <= lastColumn && row[last + 1] != 0) {
                    ++last;
                }
                lightRun(xAxis_, first, last, inkAt, dotAt);
                first = last;
            }
        }
    }

    // Row by row, each column's runs closing where it turns dark.
    void reduceColumns() {
        std::vector<int> runStart(static_cast<std::size_t>(window_.wide()), -1);
        for (int y = firstRow_; y <= lastRow_ + 1; ++y) {
            for (int x = window_.left; x <= window_.right; ++x) {
                const bool lit = y <= lastRow_ && acrossAt(x, y).lit();
                int& start = runStart[static_cast<std::size_t>(x - window_.left)];
                if (lit && start < 0) {
                    start = y;
                } else if (!lit && start >= 0) {
                    lightColumnRun(x, start, y - 1);
                    start = -1;
                }
            }
        }
    }

    void lightColumnRun(int x, int first, int last) {
        const auto inkAt = [&](int y) { return acrossAt(x, y); };
        const auto dotAt = [&](int dot) -> Ink& {
            return dots_[index(x - window_.left, dot - window_.top, window_.wide())];
        };
        lightRun(yAxis_, first, last, inkAt, dotAt);
    }

    DotWindow window_;
    DotAxis xAxis_;
    DotAxis yAxis_;
    int firstRow_; // the rows of pixels under the window
    int lastRow_;
    std::vector<Ink> across_; // those rows reduced to the window's dots across
    std::vector<Ink> dots_;
};

FilmCell cellOf(const DotPicture& dots, const FilmLayout& layout, int column, int line) {
    std::uint8_t bits = 0;
    Ink latest;
    for (int dy = 0; dy < dotsPerCellHigh; ++dy) {
        for (int dx = 0; dx < dotsPerCellWide; ++dx) {
            const int x = column * dotsPerCellWide + dx;
            const int y = line * dotsPerCellHigh + dy;
            if (x >= layout.dotsWide || y >= layout.dotsHigh || !dots.at(x, y).lit()) {
                continue;
            }
            bits |= brailleBits[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)];
            keepLatest(latest, dots.at(x, y));
        }
    }
    if (bits == 0) {
        return FilmCell{};
    }
    return FilmCell{brailleBlank + bits, latest.colour, 0};
}

} // namespace

FilmLayout filmLayout(TerminalSize terminal) {
    const int columns = std::max(terminal.columns, 0);
    const int lines = std::max(terminal.lines, 0);
    FilmLayout layout;
    layout.dotsHigh = std::min({dotsPerCellHigh * lines, 3 * columns / 2, screenHeight});
    layout.dotsWide = std::min((4 * layout.dotsHigh + 1) / 3, dotsPerCellWide * columns);
    layout.columns = (layout.dotsWide + dotsPerCellWide - 1) / dotsPerCellWide;
    layout.lines = (layout.dotsHigh + dotsPerCellHigh - 1) / dotsPerCellHigh;
    layout.left = (columns - layout.columns) / 2;
    layout.top = (lines - layout.lines) / 2;
    return layout;
}

CellGrid sampleCells(const FrameBuffer& buffer, TerminalSize terminal) {
    CellGrid cells(terminal);
    const FilmLayout layout = filmLayout(terminal);
    sampleCellRange(buffer, layout, {0, 0, layout.columns, layout.lines}, cells);
    return cells;
}

void sampleCellRange(const FrameBuffer& buffer, const FilmLayout& layout, const CellRange& range,
                     CellGrid& cells) {
    if (layout.dotsWide == 0 || layout.dotsHigh == 0 || range.left >= range.right ||
        range.top >= range.bottom) {
        return;
    }
    const DotWindow window{std::max(0, range.left * dotsPerCellWide - 1),
                           std::max(0, range.top * dotsPerCellHigh - 1),
                           std::min(layout.dotsWide - 1, range.right * dotsPerCellWide),
                           std::min(layout.dotsHigh - 1, range.bottom * dotsPerCellHigh)};
    const DotPicture dots(buffer, layout, window);
    for (int line = range.top; line < range.bottom; ++line) {
        for (int column = range.left; column < range.right; ++column) {
            cells.at(layout.left + column, layout.top + line) = cellOf(dots, layout, column, line);
        }
    }
}

CellRange cellsShowing(const FilmLayout& layout, int left, int top, int right, int bottom) {
    if (layout.dotsWide == 0 || layout.dotsHigh == 0) {
        return {};
    }
    const DotAxis xAxis(screenWidth, layout.dotsWide);
    const DotAxis yAxis(screenHeight, layout.dotsHigh);
    const int firstX = std::max(0, xAxis.dotOf(left) - 1);
    const int lastX = std::min(layout.dotsWide - 1, xAxis.dotOf(right) + 1);
    const int firstY = std::max(0, yAxis.dotOf(top) - 1);
    const int lastY = std::min(layout.dotsHigh - 1, yAxis.dotOf(bottom) + 1);
    return {firstX / dotsPerCellWide, firstY / dotsPerCellHigh, lastX / dotsPerCellWide + 1,
            lastY / dotsPerCellHigh + 1};
}

} // namespace gfx
