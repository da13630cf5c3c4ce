#include "report/report_pictures.h"

#include "model/algorithm_catalogue.h"
#include "model/choices.h"
#include "report/report_tables.h"

#include <algorithm>
#include <cctype>

namespace {

PlotSeries& seriesOf(PlotPicture& picture, int bit) {
    const auto own = std::find_if(picture.series.begin(), picture.series.end(),
                                  [bit](const PlotSeries& s) { return s.colour == bit; });
    if (own != picture.series.end()) {
        return *own;
    }
    picture.series.push_back({bit, algorithmCatalogue[bit].label, {}});
    return picture.series.back();
}

void addMeasurement(PlotSeries& series, const Measurement& m) {
    const double n = m.cell.count;
    series.panels[static_cast<int>(PlotPanel::comparisons)].push_back({n, double(m.comparisons)});
    series.panels[static_cast<int>(PlotPanel::operations)].push_back({n, double(m.operations)});
    series.panels[static_cast<int>(PlotPanel::time)].push_back({n, double(m.medianNanos)});
}

PlotPicture pictureOf(const Report& report, std::int16_t degree) {
    PlotPicture picture{plotFileStem(degree),
                        std::string("Wachstum der Sortierverfahren: Sortiergrad „") +
                            degreeNames[degree] + "“",
                        "Seed " + std::to_string(report.seed) +
                            " · Laufzeit je Messung aus mindestens 3 Läufen und " +
                            std::to_string(report.minMs) + " ms",
                        {}};
    for (const Measurement& m : report.measurements) {
        if (m.cell.degree == degree) {
            addMeasurement(seriesOf(picture, m.cell.bit), m);
        }
    }
    for (PlotSeries& series : picture.series) {
        for (auto& points : series.panels) {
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
    for (const char c : std::string(degreeNames[degree])) {
        if (c == ' ') {
            stem += '-';
        } else if (c != '.') {
            stem += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return stem;
}
