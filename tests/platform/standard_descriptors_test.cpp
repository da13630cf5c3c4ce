// Each case runs in a child process that closes some of its standard
// descriptors, makes them valid again and then opens a file of its own; it
// tells the parent through a pipe (above 2) what it found.

#include "platform/process/standard_descriptors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Compares the device number, not a path, so it holds however the descriptor came to be opened.
// The character-device test goes with it because st_rdev means something for device files alone.
bool isDevNull(int fd) {
    struct stat opened {};
    struct stat devNull {};
    return fstat(fd, &opened) == 0 && stat("/dev/null", &devNull) == 0 && S_ISCHR(opened.st_mode) &&
           opened.st_rdev == devNull.st_rdev;
}

// What the child finds about one descriptor it closed.
std::string closedOneNow(int fd) {
    if (!isDevNull(fd)) {
        return "not /dev/null";
    }
    char byte = 'x';
    // Uses the descriptor in its usual direction and expects EBADF: 0 must refuse reading, 1 and 2
    // writing. On a /dev/null opened the usual way round, read would return 0 and write 1, and
    // either gives "usable".
    const ssize_t used = fd == STDIN_FILENO ? read(fd, &byte, 1) : write(fd, &byte, 1);
    return used == -1 && errno == EBADF ? "ok" : "usable";
}

// Runs in the child: closes the descriptors, makes them valid, opens a file.
std::string findingsAfterClosing(const std::vector<int>& closed) {
    // Taken before the closing, as the later comparison needs the device and inode each descriptor
    // had at the start.
    struct stat before[3]{};
    for (int fd = 0; fd < 3; ++fd) {
        fstat(fd, &before[fd]);
    }
    for (int fd : closed) {
        close(fd);
    }
    // Must come before the next open, which would otherwise land on a number just freed.
    openClosedStandardDescriptors();
    std::string findings;
    for (int fd = 0; fd < 3; ++fd) {
        struct stat now {};
        const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
        const bool same = fstat(fd, &now) == 0 && now.st_ino == before[fd].st_ino &&
                          now.st_dev == before[fd].st_dev;
        findings += std::to_string(fd) + ":" +
                    (wasClosed ? closedOneNow(fd)
                     : same    ? "kept"
                               : "changed") +
                    " ";
    }
    // open returns the lowest free number, so this shows whether a gap is left: with 1 still
    // closed the result would be "own at 1".
    const int own = open("/dev/zero", O_RDONLY);
    findings += own > STDERR_FILENO ? "own above 2" : "own at " + std::to_string(own);
    return findings;
}

// Forking keeps the closed descriptors out of the test process, whose own output needs them. A
// child that dies before writing gives an empty string, which matches no case.
std::string runInChild(const std::vector<int>& closed) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const std::string findings = findingsAfterClosing(closed);
        const bool sent = write(channel[1], findings.data(), findings.size()) ==
                          static_cast<ssize_t>(findings.size());
        // _exit skips exit handlers and the flushing of stdio buffers copied from the parent,
        // which would print the parent's pending output twice.
        _exit(sent ? 0 : 1);
    }
    // While the parent held its own write end, the loop below would never see the end of the pipe.
    close(channel[1]);
    std::string findings;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        findings.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return findings;
}

TEST(StandardDescriptors, AClosedOneIsOpenedOnDevNullWhereNoFileOfTheProgramCanTakeIt) {
    const struct {
        std::vector<int> closed;
        const char* findings;
    } cases[] = {
        {{}, "0:kept 1:kept 2:kept own above 2"},
        {{STDIN_FILENO}, "0:ok 1:kept 2:kept own above 2"},
        {{STDOUT_FILENO}, "0:kept 1:ok 2:kept own above 2"},
        {{STDERR_FILENO}, "0:kept 1:kept 2:ok own above 2"},
        {{STDIN_FILENO, STDERR_FILENO}, "0:ok 1:kept 2:ok own above 2"},
        {{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}, "0:ok 1:ok 2:ok own above 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.closed));
        EXPECT_EQ(runInChild(c.closed), c.findings);
    }
}

} // namespace
