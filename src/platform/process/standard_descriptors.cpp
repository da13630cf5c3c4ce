#include "platform/process/standard_descriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct StandardDescriptor {
    int fd;
    int otherDirection;
};

constexpr StandardDescriptor standardDescriptors[] = {
    {STDIN_FILENO, O_WRONLY},
    {STDOUT_FILENO, O_RDONLY},
    {STDERR_FILENO, O_RDONLY},
};

bool isClosed(int fd) {
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

} // namespace

void openClosedStandardDescriptors() {
    // In order: those below are open, so the lowest free descriptor, which
    // open takes, is the closed one.
    for (const StandardDescriptor& standard : standardDescriptors) {
        if (!isClosed(standard.fd)) {
            continue;
        }
        const int opened = open("/dev/null", standard.otherDirection | O_NOCTTY);
        if (opened >= 0 && opened != standard.fd) {
            close(opened); // not ours to keep: the program goes on without it
        }
    }
}
