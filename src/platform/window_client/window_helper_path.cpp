/*
 * Ties the window process's program name to the shared search for private parts, so that callers
 * deal only in paths.
 */
#include "platform/window_client/window_helper_path.h"

#include "platform/parts/private_parts.h"
#include "platform/window_link/launch.h"

namespace gfx {

std::vector<std::string> windowHelperCandidates(const std::string& programPath) {
    return privatePartCandidates(programPath, windowlink::windowProgramName);
}

std::string windowHelperPath() {
    return privateProgramPath(windowlink::windowProgramName);
}

} // namespace gfx
