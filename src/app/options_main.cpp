#include "app/command_line.h"
#include "app/dialog_program.h"
#include "platform/process/standard_descriptors.h"
#include "report/report_command.h"

#include <cstdio>

// tavi-options: tavi with options, as tavi runs it. Help, version and errors
// as texts; the measurement series; or the dialog with the options.
int main(int argc, char** argv) {
    openClosedStandardDescriptors();
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::startDialog:
        return runDialogProgram({.sound = line.options.sound, .teaching = line.options.teaching});
    case CommandLine::Action::runReport:
        return runReportOnConsole(line.options.reportOptions);
    case CommandLine::Action::finish:
        break;
    }
    std::fputs(line.output.c_str(), stdout);
    std::fputs(line.errors.c_str(), stderr);
    return line.exitCode;
}
