/*
 * Swaps file descriptor 2 for /dev/null and back.
 */
#include "platform/gfx/stderr_silencer.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace gfx {

StderrSilencer::StderrSilencer() {
    // Text buffered earlier must still reach the real standard error.
    std::fflush(stderr);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // On failure saved_ stays -1 and the destructor restores nothing.
    if (devNull < 0) {
        return;
    }
    saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) {
        dup2(devNull, STDERR_FILENO);
    }
    close(devNull);
}

StderrSilencer::~StderrSilencer() {
    if (saved_ < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

} // namespace gfx
