#include "app/command_line.h"
#include "app/film_input.h"
#include "app/sort_app.h"
#include "platform/gfx/film_sound.h"
#include "platform/gfx/terminal_film.h"
#include "platform/tui/terminal_backend.h"
#include "report/report_command.h"

#include <cstdio>

namespace {

// The program as the dialog: the main loop on the terminal.
int runDialog(const ProgramOptions& options) {
    TerminalOpening terminal = newTerminalBackend();
    if (!terminal.backend) {
        std::fprintf(stderr, "%s\n", terminal.error.c_str());
        return 1;
    }
    gfx::installTerminalFilm();
    gfx::setSoundOn(options.sound);
    {
        SortApp app(*terminal.backend);
        TerminalBackend& backend = *terminal.backend;
        installFilmInput(app, [&backend] { return backend.pollEvents(); });
        app.mainLoop();
        removeFilmInput();
    }
    terminal.backend.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::startDialog:
        return runDialog(line.options);
    case CommandLine::Action::runReport:
        return runReportOnConsole(line.options.reportOptions);
    case CommandLine::Action::finish:
        break;
    }
    std::fputs(line.output.c_str(), stdout);
    std::fputs(line.errors.c_str(), stderr);
    return line.exitCode;
}
