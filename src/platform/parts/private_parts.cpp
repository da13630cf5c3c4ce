/*
 * Locates helper programs from the place of the running executable. privateProgramPath resolves
 * that place, builds the candidates and returns the first that is an executable file, or an empty
 * string.
 */
#include "platform/parts/private_parts.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool isExecutableFile(const std::string& path) {
    struct stat status {};
    // The regular file test is needed because a directory can pass the X_OK check too.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string runningProgram() {
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

} // namespace

std::vector<std::string> privatePartCandidates(const std::string& programPath,
                                               const std::string& name) {
    const std::string folder = folderOf(programPath);
    // For "/usr/bin/tavi" the folders are "/usr/bin" and "/usr/lib/tavi".
    return {folder + "/" + name, folderOf(folder) + "/lib/tavi/" + name};
}

std::string privateProgramPath(const std::string& name) {
    const std::string program = runningProgram();
    if (program.empty()) {
        return {};
    }
    for (const std::string& candidate : privatePartCandidates(program, name)) {
        if (isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return {};
}
