#pragma once

#include <string>
#include <vector>

namespace gfx {

// Where the window process's program may lie for the running program at
// programPath: a private part of the program (platform/parts/private_parts.h).
std::vector<std::string> windowHelperCandidates(const std::string& programPath);

// The first candidate for the running program (/proc/self/exe) that is an
// executable file; empty when there is none.
std::string windowHelperPath();

} // namespace gfx
