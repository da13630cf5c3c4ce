#pragma once

#include <string>

// The German texts around the option list of --help: what the program is,
// and after the options the names the lists accept, the files and columns a
// report writes, examples and the exit status.
std::string helpDescription();
std::string helpFooter();

// Breaks the text into lines of at most width characters at blanks.
std::string wrapText(const std::string& text, int width);
