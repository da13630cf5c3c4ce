#pragma once

// The name of the program that reads tavi's options (src/app/options_main.cpp),
// one of its private parts.
inline constexpr const char* optionsProgramName = "tavi-options";

// Runs the options program in place of this one with the same arguments, so
// that the program without options carries no option parser and no report.
// Returns only when it cannot be run: then with the exit status, after a
// German message on standard error.
int runOptionsProgram(char** argv);
