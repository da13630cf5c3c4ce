/*
 * Tells exit status 127 from other exits and from death by signal.
 */
#include "platform/window_link/launch.h"

#include <sys/wait.h>

namespace windowlink {

bool loaderFailed(int waitStatus) {
    return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == loaderFailedStatus;
}

} // namespace windowlink
