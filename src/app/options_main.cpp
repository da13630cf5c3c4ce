#include "app/command_line.h"
#include "app/dialog_program.h"
#include "platform/process/standard_descriptors.h"
#include "report/report_command.h"
#include "report/system_error_text.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// Writes the whole text and flushes it; false (errno set) when it could not.
bool printed(std::FILE* stream, const std::string& text) {
    errno = 0;
    const bool written = std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
    return written && std::ferror(stream) == 0;
}

} // namespace

// tavi-options: tavi with options, as tavi runs it. Help, version and errors
// as texts; the measurement series; or the dialog with the options.
int main(int argc, char** argv) {
    openClosedStandardDescriptors();
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::startDialog:
        return runDialogProgram({.sound = line.options.sound,
                                 .teaching = line.options.teaching,
                                 .race = line.options.race,
                                 .racePace = line.options.racePace});
    case CommandLine::Action::runReport:
        return runReportOnConsole(line.options.reportOptions);
    case CommandLine::Action::finish:
        break;
    }
    if (!line.output.empty() && !printed(stdout, line.output)) {
        const int error = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "tavi: kann nicht auf die Standardausgabe schreiben: %s\n",
                     systemErrorText(error).c_str());
        return 1;
    }
    printed(stderr, line.errors);
    return line.exitCode;
}
