#pragma once

#include "app/program_options.h"

#include <span>
#include <string>

// Where an option is taken: by the dialog, with --report, with --film.
enum OptionScope : unsigned {
    inDialog = 1,
    inReport = 2,
    inFilm = 4,
};

// One option of the command line besides -h/--help and --version. The table
// of them is the only place an option is declared: the parser, the usage
// line and the help text all read it.
struct OptionRow {
    const char* name;      // "--seed"
    const char* valueName; // "N", or nullptr for an option without value
    const char* help;      // German, for --help
    unsigned scope;        // the OptionScopes it is taken in
    // Takes the value ("" without one) into the options; throws SelectionError
    // with a German reason when the value is not valid.
    void (*apply)(const std::string& value, ProgramOptions& options);
};

std::span<const OptionRow> optionTable();
