/*
 * Finds the path of the window helper program: a path set through setWindowHelperPath wins,
 * otherwise each call searches the private part places again.
 */
#include "platform/gfx/window_helper_path.h"

#include "platform/parts/private_parts.h"

namespace gfx {

namespace {
constexpr const char* helperName = "tavi-window";

std::string& overridePath() {
    static std::string path;
    return path;
}
} // namespace

std::vector<std::string> windowHelperCandidates(const std::string& programPath) {
    return privatePartCandidates(programPath, helperName);
}

std::string windowHelperPath() {
    // An empty override counts as none, so setting an empty path brings the search back.
    return overridePath().empty() ? privateProgramPath(helperName) : overridePath();
}

void setWindowHelperPath(std::string path) {
    overridePath() = std::move(path);
}

} // namespace gfx
