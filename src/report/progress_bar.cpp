#include "report/progress_bar.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int barWidth = 20;
constexpr std::int64_t refreshNanos = 100'000'000;

std::string timeLeftText(std::size_t done, std::size_t total, double elapsedSeconds) {
    if (done == 0) {
        return "Restzeit wird geschätzt";
    }
    const double left = elapsedSeconds * static_cast<double>(total - done) / double(done);
    const long seconds = std::lround(left);
    if (seconds < 60) {
        return "noch etwa " + std::to_string(std::max(1L, seconds)) + " s";
    }
    const std::string rest = std::to_string(seconds % 60);
    return "noch etwa " + std::to_string(seconds / 60) + " min " + (rest.size() < 2 ? "0" : "") +
           rest + " s";
}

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
    const double share =
        step.total == 0 ? 1.0 : static_cast<double>(step.done) / double(step.total);
    const int filled = static_cast<int>(share * barWidth);
    std::string bar(barWidth + 2, '-');
    bar.front() = '[';
    bar.back() = ']';
    std::fill_n(bar.begin() + 1, filled, '#');
    const std::string percent = std::to_string(static_cast<int>(share * 100)) + " %";
    const std::string pass =
        "Durchgang " + std::to_string(step.pass) + "/" + std::to_string(timingPasses);
    const std::string what = std::string(algorithmCatalogue[step.next.bit].label) + ", " +
                             degreeNames[step.next.degree] + ", " +
                             std::to_string(step.next.count) + " Elemente";
    return cutTo(bar + "  " + percent + "  " + timeLeftText(step.done, step.total, elapsedSeconds) +
                     "  " + pass + ": " + what,
                 columns - 1);
}

ProgressBar::ProgressBar(std::ostream& out, int columns, RunTimer& timer)
    : out_(out), columns_(columns), timer_(timer), startNanos_(timer.nowNanos()) {}

void ProgressBar::show(const SeriesStep& step) {
    const std::int64_t now = timer_.nowNanos();
    if (shown_ && now - shownNanos_ < refreshNanos) {
        return;
    }
    const double elapsed = static_cast<double>(now - startNanos_) / 1e9;
    const std::string line = progressLine(step, elapsed, columns_);
    const int blanks = std::max(0, columns_ - 1 - textWidth(line));
    out_ << '\r' << line << std::string(static_cast<std::size_t>(blanks), ' ') << std::flush;
    shown_ = true;
    shownNanos_ = now;
}

void ProgressBar::clear() {
    if (shown_) {
        out_ << '\r' << std::string(static_cast<std::size_t>(std::max(0, columns_ - 1)), ' ')
             << '\r' << std::flush;
        shown_ = false;
    }
}
