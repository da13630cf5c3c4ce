/*
 * Runs a report from the options to the exit code. measureAndWrite goes in a fixed order: reserve
 * the files, measure, format the table in memory, hand table and pictures to OutputFiles, commit,
 * and print the table if it goes to standard output. The file helpers return an empty string for
 * success or a message, which failure() prints and turns into exit code 1. runReportOnConsole sets
 * up the real streams, and reportOnConsole adds the picture encoder and the progress bar to the
 * context before it calls runReport.
 */
#include "report/report_command.h"

#include "data/random_source.h"
#include "report/descriptor_stream.h"
#include "report/measurement_series.h"
#include "report/output_files.h"
#include "report/plot_module_message.h"
#include "report/report_pictures.h"
#include "report/report_writers.h"
#include "report/shown_text.h"
#include "report/system_error_text.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <new>
#include <sstream>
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

// Falls back to 80 when the request fails, as on a pipe, or when the terminal reports a width of
// 0.
int terminalColumns(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return fallbackColumns;
}

// The picture files of the options: <folder>/<stem>.png and .svg per degree.
std::vector<std::string> picturePaths(const ReportOptions& options) {
    // These must be the names the encoder gives its files, since writePictures writes to the files
    // reserved here.
    std::vector<std::string> paths;
    for (const std::int16_t degree : options.degrees) {
        const std::filesystem::path stem =
            std::filesystem::path(options.plotsDirectory) / plotFileStem(degree);
        paths.push_back(stem.string() + ".png");
        paths.push_back(stem.string() + ".svg");
    }
    return paths;
}

// Makes the plots folder when it is missing. Returns "" or a message.
std::string makePlotsFolder(const std::string& folder) {
    std::error_code error;
    // A path that exists but is no folder gets its own message. If exists() itself fails it
    // returns false, and create_directories below is left to report the cause.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        return quotedText(folder) + " ist kein Verzeichnis";
    }
    // Makes missing parent folders too; for a folder that exists it does nothing and sets no
    // error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "kann das Verzeichnis " + quotedText(folder) +
               " nicht anlegen: " + systemErrorText(error.value());
    }
    return {};
}

// Everything the report will write is reserved before it measures, so that a
// path that cannot be written ends it at once. Returns "" or a message.
std::string reserveFiles(const ReportOptions& options, OutputFiles& files) {
    if (!options.plotsDirectory.empty()) {
        if (std::string error = makePlotsFolder(options.plotsDirectory); !error.empty()) {
            return error;
        }
        for (const std::string& path : picturePaths(options)) {
            if (std::string error = files.reserve(path); !error.empty()) {
                return error;
            }
        }
    }
    // Standard output needs no reservation; its errors show when the table is printed.
    return toStandardOutput(options) ? std::string() : files.reserve(options.outputPath);
}

std::string writePictures(const Report& report, const ReportOptions& options,
                          const PictureEncoder& encode, OutputFiles& files) {
    std::vector<EncodedFile> encoded;
    if (std::string error = encode(picturesOf(report), encoded); !error.empty()) {
        return error;
    }
    for (const EncodedFile& file : encoded) {
        // Joined as in picturePaths, so that an equal file name gives the same string that was
        // reserved.
        const std::string path =
            (std::filesystem::path(options.plotsDirectory) / file.name).string();
        if (std::string error = files.write(path, file.bytes); !error.empty()) {
            return error;
        }
    }
    return {};
}

} // namespace

namespace {

int measureAndWrite(const ReportOptions& options, ReportContext& context) {
    std::ostream& err = context.err;
    ProgressBar* progress = context.progress;
    // Owned by this call: an early return below destroys it, which removes the temporary files not
    // yet put in place.
    OutputFiles files;
    if (std::string error = reserveFiles(options, files); !error.empty()) {
        return failure(err, error);
    }
    // value_or looks at whether a seed was given, not at its value, so a given seed of 0 is kept.
    const std::uint32_t seed = options.seed.value_or(seedOfTime(timeOfDay()));
    const Report report =
        measureSeries(options, seed, context.timer, [progress](const SeriesStep& step) {
            if (progress) {
                progress->show(step);
            }
        });
    // Wiped before a message or the table follows, since the bar may share the terminal with them.
    if (progress) {
        progress->clear();
    }
    // Formatted in memory, so that nothing of the table reaches standard output before the files
    // are in place.
    std::ostringstream table;
    writeReport(report, options.format, table);
    if (!toStandardOutput(options)) {
        if (std::string error = files.write(options.outputPath, table.str()); !error.empty()) {
            return failure(err, error);
        }
    }
    if (!options.plotsDirectory.empty()) {
        if (std::string error = writePictures(report, options, context.encodePictures, files);
            !error.empty()) {
            return failure(err, error);
        }
    }
    // Comes before the printing below: if the pictures cannot be completed, the table is not
    // printed either.
    if (std::string error = files.commit(); !error.empty()) {
        return failure(err, error);
    }
    if (toStandardOutput(options)) {
        // Cleared so that an old error is not blamed on this output. The stream may also fail
        // without setting errno, and then EIO is named. The flush makes a write error show before
        // the stream's state is tested.
        errno = 0;
        context.out << table.str() << std::flush;
        if (!context.out) {
            return failure(err, "kann die Tabelle nicht ausgeben: " +
                                    systemErrorText(errno != 0 ? errno : EIO));
        }
    }
    return 0;
}

} // namespace

// Measuring, formatting and encoding all run inside the try, so running out of memory there ends
// with a message and exit code 1 instead of an uncaught exception.
int runReport(const ReportOptions& options, ReportContext& context) {
    try {
        return measureAndWrite(options, context);
    } catch (const std::bad_alloc&) {
        // The files reserved so far are removed on the way out.
        return failure(context.err, "kein Speicher mehr für die Messreihe");
    }
}

namespace {

int reportOnConsole(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    SteadyRunTimer timer;
    ReportContext context{out, err, timer, nullptr, {}};
    // Loaded before the series starts, so that a missing module costs no measuring time.
    if (!options.plotsDirectory.empty()) {
        PlotModuleFailure why;
        context.encodePictures = loadPlotModule(plotModulePlaces(), why);
        if (!context.encodePictures) {
            return failure(err, plotModuleMessage(why));
        }
    }
    // Without a terminal context.progress stays null, so no bar ends up in a redirected log.
    if (isatty(STDERR_FILENO) != 1) {
        return runReport(options, context);
    }
    // Must outlive runReport, as the context keeps a bare pointer to it; it reads the same timer
    // as the measuring.
    ProgressBar progress(
        err, [] { return terminalColumns(STDERR_FILENO); }, timer);
    context.progress = &progress;
    return runReport(options, context);
}

} // namespace

// Ignoring SIGXFSZ changes the whole process: a write past the limit then fails with EFBIG instead
// of ending it.
int runReportOnConsole(const ReportOptions& options) {
    // A file size limit reached is a write error with a message, not the end.
    std::signal(SIGXFSZ, SIG_IGN);
    DescriptorStream out(STDOUT_FILENO);
    DescriptorStream err(STDERR_FILENO);
    err << std::unitbuf; // messages and the progress bar at once
    return reportOnConsole(options, out, err);
}
