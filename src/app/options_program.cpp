#include "app/options_program.h"

#include "platform/parts/private_parts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

int runOptionsProgram(char** argv) {
    const std::string path = privateProgramPath(optionsProgramName);
    if (path.empty()) {
        std::fprintf(stderr,
                     "tavi: %s fehlt (gesucht neben tavi und in ../lib/tavi/); "
                     "ohne Optionen läuft tavi trotzdem\n",
                     optionsProgramName);
        return 1;
    }
    execv(path.c_str(), argv);
    std::fprintf(stderr, "tavi: kann %s nicht starten: %s\n", path.c_str(), std::strerror(errno));
    return 1;
}
