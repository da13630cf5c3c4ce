/*
 * Replaces the running process with the private options program through execv, or says on standard
 * error why that could not be done. The normal path lookup comes first. Only when it yields
 * nothing does a second search look for a file that is present but unusable, so the message can
 * tell a missing program from one that cannot be started. Both failures give status 1.
 */
#include "app/options_program.h"

#include "platform/parts/private_parts.h"
#include "report/shown_text.h"
#include "report/system_error_text.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first place of the options program that holds a file, whether it can
// be run or not ("" when there is none).
std::string placeWithAFile() {
    char program[4096];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    // A path longer than 4095 bytes would arrive cut off.
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length <= 0) {
        return {};
    }
    for (const std::string& candidate : privatePartCandidates(
             std::string(program, static_cast<std::size_t>(length)), optionsProgramName)) {
        struct stat status {};
        if (stat(candidate.c_str(), &status) == 0) {
            return candidate;
        }
    }
    return {};
}

int cannotRun(const std::string& place, int error) {
    std::fprintf(stderr, "tavi: kann %s nicht starten: %s\n", quotedText(place).c_str(),
                 systemErrorText(error).c_str());
    return 1;
}

} // namespace

int runOptionsProgram(char** argv) {
    const std::string path = privateProgramPath(optionsProgramName);
    if (path.empty()) {
        const std::string there = placeWithAFile();
        if (!there.empty()) {
            struct stat status {};
            // A folder passes stat and usually has its x bit set, so it is recognised before
            // access is asked. EACCES is the fallback reason when access raises no objection.
            const bool folder = stat(there.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
            return cannotRun(there, folder                             ? EISDIR
                                    : access(there.c_str(), X_OK) != 0 ? errno
                                                                       : EACCES);
        }
        std::fprintf(stderr,
                     "tavi: %s fehlt (gesucht neben tavi und in ../lib/tavi/); "
                     "ohne Optionen läuft tavi trotzdem\n",
                     optionsProgramName);
        return 1;
    }
    // On success execv does not return, so the next line runs only on failure, with errno still
    // holding the reason.
    execv(path.c_str(), argv);
    return cannotRun(path, errno);
}
