/*
 * Turns a report into picture descriptions, data without any drawing. picturesOf makes one per
 * degree; pictureOf lists the degree's algorithms by ascending bit, has columnsOf spread them over
 * columns of panels, and then files each measurement under its algorithm through addMeasurement.
 * bits, columns and picture.series run in parallel, so an index must mean the same algorithm in
 * all three. plotFileStem names the picture and is also what report_command.cpp builds its
 * reserved paths from.
 */
#include "report/report_pictures.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/report_tables.h"

#include <algorithm>
#include <cctype>

namespace {

PlotColour colourOf(int bit) {
    const AlgorithmColour& colour = algorithmCatalogue[bit].plotColour;
    return {colour.red, colour.green, colour.blue};
}

bool sharePage(int bit, int other) {
    return algorithmCatalogue[bit].infoPage == algorithmCatalogue[other].infoPage;
}

// The columns of the algorithms (in catalogue order): at most four a column,
// and algorithms that share an information page (the two bubble, quick and
// heap sorts) in the same one.
std::vector<int> columnsOf(const std::vector<int>& bits) {
    std::vector<int> columns;
    int column = 0;
    int inColumn = 0;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // Looks at direct neighbours, so algorithms that share a page must stand next to each
        // other in bits.
        const bool pairAhead = i + 1 < bits.size() && sharePage(bits[i], bits[i + 1]);
        const bool pairBehind = i > 0 && sharePage(bits[i], bits[i - 1]);
        // A full column ends, and so does one with a single place left when a pair would be torn
        // apart. For A B C D E F, with D and E sharing a page, D finds three in the column and
        // moves on: 0 0 0 1 1 1. pairBehind keeps an algorithm in place whose partner already
        // stands in this column.
        if (inColumn == maxSeriesPerColumn ||
            (inColumn == maxSeriesPerColumn - 1 && pairAhead && !pairBehind)) {
            ++column;
            inColumn = 0;
        }
        columns.push_back(column);
        ++inColumn;
    }
    return columns;
}

std::string methodNote(TimingMethod method) {
    return method == TimingMethod::sameData ? "dieselben Daten in jedem Lauf, davor verdrängt"
                                            : "ein neuer Datensatz je Lauf, davor verdrängt";
}

void addMeasurement(PlotSeries& series, const Measurement& m) {
    const double n = m.cell.count;
    // The panel's enum value is the index into panels, and the element count is the horizontal
    // value in all three.
    series.panels[static_cast<int>(PlotPanel::comparisons)].push_back({n, double(m.comparisons)});
    series.panels[static_cast<int>(PlotPanel::operations)].push_back({n, double(m.operations)});
    series.panels[static_cast<int>(PlotPanel::time)].push_back({n, double(m.medianNanos)});
}

PlotPicture pictureOf(const Report& report, std::int16_t degree) {
    PlotPicture picture{
        plotFileStem(degree),
        std::string("Wachstum der Sortierverfahren: Sortiergrad „") + degreeNames[degree] + "“",
        "Seed " + std::to_string(report.seed) + " · Laufzeit: Median aus mindestens " +
            std::to_string(minimumRuns) + " Läufen und " + std::to_string(report.minMs) +
            " ms je Messung, " + methodNote(timingMethodOf(degree)),
        {}};
    std::vector<int> bits;
    for (const Measurement& m : report.measurements) {
        if (m.cell.degree == degree &&
            std::find(bits.begin(), bits.end(), m.cell.bit) == bits.end()) {
            bits.push_back(m.cell.bit);
        }
    }
    // Brings the bits into catalogue order, whatever order the measurements came in; columnsOf
    // relies on it.
    std::sort(bits.begin(), bits.end());
    const std::vector<int> columns = columnsOf(bits);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        picture.series.push_back(
            {colourOf(bits[i]), algorithmCatalogue[bits[i]].label, columns[i], {}});
    }
    for (const Measurement& m : report.measurements) {
        if (m.cell.degree == degree) {
            // Found without a check, because bits was gathered above with the same degree filter.
            const auto at = std::find(bits.begin(), bits.end(), m.cell.bit) - bits.begin();
            addMeasurement(picture.series[static_cast<std::size_t>(at)], m);
        }
    }
    for (PlotSeries& series : picture.series) {
        for (auto& points : series.panels) {
            // The measurements were added in report order; a line needs its points by ascending
            // count.
            std::sort(points.begin(), points.end(),
                      [](const SeriesPoint& a, const SeriesPoint& b) { return a.count < b.count; });
        }
    }
    return picture;
}

} // namespace

std::vector<PlotPicture> picturesOf(const Report& report) {
    std::vector<PlotPicture> pictures;
    for (const std::int16_t degree : reportDegrees(report)) {
        pictures.push_back(pictureOf(report, degree));
    }
    return pictures;
}

std::string plotFileStem(std::int16_t degree) {
    std::string stem;
    // A space becomes a hyphen, a full stop is dropped and the rest is lowercased: "Ab. Cd" gives
    // "ab-cd".
    for (const char c : std::string(degreeNames[degree])) {
        if (c == ' ') {
            stem += '-';
        } else if (c != '.') {
            // std::tolower is undefined for most negative values, which a char of a UTF-8 sequence
            // can have, hence the cast.
            stem += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return stem;
}
