#pragma once

#include "app/program_options.h"

#include <string>

// The command line read into what the program does. Help, version and errors
// are answered here as texts, so that nothing touches the terminal first.
struct CommandLine {
    enum class Action {
        startDialog, // no options: the program as always
        runReport,   // --report
        playFilm,    // --film
        finish,      // print the texts and end with exitCode
    };
    Action action = Action::startDialog;
    ProgramOptions options;
    int exitCode = 0;
    std::string output; // for standard output: the help or the version
    std::string errors; // for standard error: the message and the usage
};

inline constexpr int usageErrorExitCode = 2;

CommandLine parseCommandLine(int argc, const char* const* argv);

// "tavi 1.1.0".
std::string versionText();
// The lines that show how tavi is called, beginning "Aufruf: ".
std::string usageText();
