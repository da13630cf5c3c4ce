/*
 * Draws and redraws one terminal line in place by going back to its start with a carriage return.
 * show() asks the timer, drops calls that come too soon, has progressLine build the text and pads
 * it with blanks; clear() wipes it. shownColumns_ links the two: above 0 means a line stands
 * there, so clear() does nothing before the first show(), and after clear() the next show() draws
 * at once.
 */
#include "report/progress_bar.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int barWidth = 20;
constexpr std::int64_t refreshNanos = 100'000'000;

std::string timeLeftText(double share, double elapsedSeconds) {
    // Keeps 0 and NaN out of the division below.
    if (!(share > 0)) {
        return "Restzeit wird geschätzt";
    }
    // Assumes the rest goes at the pace so far: 10 s for a share of 0.25 leave 10 * 0.75 / 0.25 =
    // 30 s.
    const double left = elapsedSeconds * (1 - std::min(share, 1.0)) / share;
    const long seconds = std::lround(left);
    if (seconds < 60) {
        return "noch etwa " + std::to_string(std::max(1L, seconds)) + " s";
    }
    // Seconds are padded to two digits: 125 s reads "2 min 05 s".
    const std::string rest = std::to_string(seconds % 60);
    return "noch etwa " + std::to_string(seconds / 60) + " min " + (rest.size() < 2 ? "0" : "") +
           rest + " s";
}

// Cuts by code points, not bytes, so that an umlaut is not split; a width of 0 or less gives an
// empty text.
std::string cutTo(const std::string& text, int width) {
    const std::u32string characters = decodeUtf8(text);
    std::string cut;
    for (std::size_t i = 0; i < characters.size() && static_cast<int>(i) < width; ++i) {
        cut += encodeUtf8(characters[i]);
    }
    return cut;
}

} // namespace

std::string progressLine(const SeriesStep& step, double elapsedSeconds, int columns) {
    const double share = std::clamp(step.share, 0.0, 1.0);
    // Rounded down, as is the percentage: a share of 0.999 gives 19 of 20 marks and 99 %.
    const int filled = static_cast<int>(share * barWidth);
    std::string bar(barWidth + 2, '-');
    bar.front() = '[';
    bar.back() = ']';
    std::fill_n(bar.begin() + 1, filled, '#');
    const std::string percent = std::to_string(static_cast<int>(share * 100)) + " %";
    const std::string run = "Lauf " + std::to_string(step.run);
    const std::string what = std::string(algorithmCatalogue[step.next.bit].label) + ", " +
                             degreeNames[step.next.degree] + ", " +
                             std::to_string(step.next.count) + " Elemente";
    return cutTo(bar + "  " + percent + "  " + timeLeftText(share, elapsedSeconds) + "  " + run +
                     ": " + what,
                 columns - 1);
}

// The elapsed time counts from here, not from the first show().
ProgressBar::ProgressBar(std::ostream& out, std::function<int()> columns, RunTimer& timer)
    : out_(out), columns_(std::move(columns)), timer_(timer), startNanos_(timer.nowNanos()) {}

void ProgressBar::show(const SeriesStep& step) {
    const std::int64_t now = timer_.nowNanos();
    if (shownColumns_ > 0 && now - shownNanos_ < refreshNanos) {
        return;
    }
    // At least 2, so that one character is left after the column kept free.
    const int columns = std::max(2, columns_());
    const double elapsed = static_cast<double>(now - startNanos_) / 1e9;
    const std::string line = progressLine(step, elapsed, columns);
    // The blanks cover what a longer earlier line left behind.
    const int blanks = std::max(0, columns - 1 - textWidth(line));
    out_ << '\r' << line << std::string(static_cast<std::size_t>(blanks), ' ') << std::flush;
    shownColumns_ = columns;
    shownNanos_ = now;
}

void ProgressBar::clear() {
    if (shownColumns_ > 0) {
        // The narrower of the drawn and the present width, so that the blanks do not wrap on a
        // terminal made narrower since.
        const int columns = std::max(2, std::min(shownColumns_, columns_()));
        out_ << '\r' << std::string(static_cast<std::size_t>(columns - 1), ' ') << '\r'
             << std::flush;
        shownColumns_ = 0;
    }
}
