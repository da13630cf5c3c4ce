#pragma once

#include <string>
#include <vector>

// The program's private parts (helper programs and modules it runs or loads)
// are looked for only relative to the running program: beside it (the build
// tree), then in "<prefix>/lib/tavi/" for "<prefix>/bin/tavi", as
// packaging/CMakeLists.txt installs them. Never through PATH or any other
// setting from outside, so nothing outside can change what is run.

// The places of the part `name` for the program at programPath, in that order.
std::vector<std::string> privatePartCandidates(const std::string& programPath,
                                               const std::string& name);

// The first of them for the running program (/proc/self/exe) that is an
// executable file; empty when there is none.
std::string privateProgramPath(const std::string& name);
