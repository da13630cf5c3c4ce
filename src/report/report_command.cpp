#include "report/report_command.h"

#include "data/random_source.h"
#include "report/descriptor_stream.h"
#include "report/measurement_series.h"
#include "report/report_pictures.h"
#include "report/report_writers.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int fallbackColumns = 80;

bool toStandardOutput(const ReportOptions& options) {
    return options.outputPath.empty() || options.outputPath == "-";
}

int failure(std::ostream& err, const std::string& message) {
    err << "tavi: " << message << '\n';
    return 1;
}

int terminalColumns(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return fallbackColumns;
}

} // namespace

int runReport(const ReportOptions& options, ReportContext& context) {
    std::ostream& err = context.err;
    ProgressBar* progress = context.progress;
    std::ofstream file;
    if (!toStandardOutput(options)) {
        file.open(options.outputPath, std::ios::out | std::ios::trunc);
        if (!file) {
            return failure(err, "kann „" + options.outputPath +
                                    "“ nicht schreiben: " + std::strerror(errno));
        }
    }
    std::ostream& table = toStandardOutput(options) ? context.out : file;
    try {
        if (!options.plotsDirectory.empty()) {
            std::filesystem::create_directories(options.plotsDirectory);
        }
    } catch (const std::filesystem::filesystem_error& e) {
        return failure(err, "kann das Verzeichnis „" + options.plotsDirectory +
                                "“ nicht anlegen: " + e.code().message());
    }
    const std::uint32_t seed = options.seed.value_or(seedOfTime(timeOfDay()));
    const Report report =
        measureSeries(options, seed, context.timer, [progress](const SeriesStep& step) {
            if (progress) {
                progress->show(step);
            }
        });
    if (progress) {
        progress->clear();
    }
    writeReport(report, options.format, table);
    table.flush();
    if (!table) {
        return failure(err,
                       "kann die Tabelle nicht schreiben: " + std::string(std::strerror(errno)));
    }
    if (!options.plotsDirectory.empty()) {
        const std::string failed =
            context.writePictures(picturesOf(report), options.plotsDirectory);
        if (!failed.empty()) {
            return failure(err, failed);
        }
    }
    return 0;
}

int runReportOnConsole(const ReportOptions& options) {
    SteadyRunTimer timer;
    DescriptorStream out(STDOUT_FILENO);
    DescriptorStream err(STDERR_FILENO);
    err << std::unitbuf; // messages and the progress bar at once
    ReportContext context{out, err, timer, nullptr, {}};
    if (!options.plotsDirectory.empty()) {
        std::string error;
        context.writePictures = loadPlotModule(plotModulePlaces(), error);
        if (!context.writePictures) {
            return failure(err, error);
        }
    }
    if (isatty(STDERR_FILENO) != 1) {
        return runReport(options, context);
    }
    ProgressBar progress(
        err, [] { return terminalColumns(STDERR_FILENO); }, timer);
    context.progress = &progress;
    return runReport(options, context);
}
