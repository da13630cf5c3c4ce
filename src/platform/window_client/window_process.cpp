/*
 * Starts the window process's program as a child on one end of a socket pair, with or without a
 * shared picture, and sees to its end. The child gets its descriptors at fixed numbers, default
 * signal handling and a session of its own. The caller gets the other socket end and the object
 * that reaps the child; its own picture descriptor stays open, as only a duplicate is used up.
 */
#include "platform/window_client/window_process.h"

#include "platform/window_link/launch.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace gfx {

namespace {
using windowlink::audioOnlyArgument;
using windowlink::pictureDescriptor;
using windowlink::socketDescriptor;

constexpr int endWaitMillis = 100;

// Owns the child: destruction gives it a short time to end, then kills and reaps it. A copy would
// signal and reap the same process number again, when it may belong to another process.
class ChildWindowProcess final : public WindowProcess {
  public:
    explicit ChildWindowProcess(pid_t pid) : pid_(pid) {}
    ~ChildWindowProcess() override { finish(false); }
    ChildWindowProcess(const ChildWindowProcess&) = delete;
    ChildWindowProcess& operator=(const ChildWindowProcess&) = delete;

    int processId() const override { return pid_; }

    // Tries 101 times with 100 pauses of a millisecond between, so a child that keeps running
    // costs the caller about a tenth of a second. The result is the raw status from waitpid, not
    // an exit code.
    std::optional<int> endStatus() override {
        for (int waited = 0; !status_ && waited <= endWaitMillis; ++waited) {
            if (!reap() && waited < endWaitMillis) {
                usleep(1000);
            }
        }
        return status_;
    }

    void finish(bool killNow) override {
        // Once the child is reaped its number may be given to another process, so nothing may be
        // signalled any more.
        if (status_) {
            return;
        }
        if (killNow || !endStatus()) {
            kill(pid_, SIGKILL);
            int status = 0;
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
            status_ = status;
        }
    }

  private:
    // Zero from waitpid means still running; an interrupted call leaves the matter to the next
    // try.
    bool reap() {
        int status = 0;
        const pid_t got = waitpid(pid_, &status, WNOHANG);
        if (got == pid_) {
            status_ = status;
        } else if (got < 0 && errno != EINTR) {
            status_ = 0; // not ours to wait for any more
        }
        return status_.has_value();
    }

    pid_t pid_;
    std::optional<int> status_;
};

// A descriptor moved above the ones the child gets, so that placing one
// cannot overwrite the other.
int movedHigh(int fd) {
    return fcntl(fd, F_DUPFD_CLOEXEC, 10);
}

// The window process on the socket and the picture, or with a picture of -1
// in its mode for sound alone.
int spawnHelper(const std::string& path, int socket, int picture, pid_t& pid) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in the order added: the copies are placed, without close-on-exec, before
    // everything above them is closed.
    posix_spawn_file_actions_adddup2(&files, socket, socketDescriptor);
    if (picture >= 0) {
        posix_spawn_file_actions_adddup2(&files, picture, pictureDescriptor);
    }
    posix_spawn_file_actions_addclosefrom_np(
        &files, (picture >= 0 ? pictureDescriptor : socketDescriptor) + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    // Blocked and ignored signals would otherwise pass through exec to the child. The new session
    // keeps the terminal's interrupt key from reaching it.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    char* arguments[] = {const_cast<char*>(windowlink::windowProgramName),
                         picture >= 0 ? nullptr : const_cast<char*>(audioOnlyArgument), nullptr};
    const int error = posix_spawn(&pid, path.c_str(), &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error;
}
// Starts the window process with the picture, or for sound alone with -1.
WindowStart startHelper(const std::string& path, int pictureFd) {
    using Outcome = WindowStart::Outcome;
    if (path.empty()) {
        return {Outcome::noProgram, -1, nullptr};
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return {Outcome::failed, -1, nullptr};
    }
    const int childEnd = movedHigh(ends[1]);
    const int picture = pictureFd >= 0 ? movedHigh(pictureFd) : -1;
    close(ends[1]);
    pid_t pid = 0;
    const int error = childEnd < 0 || (pictureFd >= 0 && picture < 0)
                          ? EMFILE
                          : spawnHelper(path, childEnd, picture, pid);
    // No copy of the child's end may stay open here, or the child's death would never show as a
    // closed socket at ends[0].
    if (childEnd >= 0) {
        close(childEnd);
    }
    if (picture >= 0) {
        close(picture);
    }
    if (error != 0) {
        close(ends[0]);
        return {error == ENOENT ? Outcome::noProgram : Outcome::failed, -1, nullptr};
    }
    return {Outcome::started, ends[0], std::make_unique<ChildWindowProcess>(pid)};
}
} // namespace

bool displayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// pictureFd must not be negative, since startHelper would then start the program for sound alone.
WindowStart startWindowProcess(const std::string& programPath, int pictureFd) {
    if (!displayNamed()) {
        return {WindowStart::Outcome::noDisplay, -1, nullptr};
    }
    return startHelper(programPath, pictureFd);
}

WindowStart startSoundProcess(const std::string& programPath) {
    return startHelper(programPath, -1);
}

// The function keeps its own copy of the path, so it can be called again for a further process.
WindowStarter windowProcessStarter(std::string programPath) {
    return [path = std::move(programPath)](int pictureFd) {
        return startWindowProcess(path, pictureFd);
    };
}

SoundStarter soundProcessStarter(std::string programPath) {
    return [path = std::move(programPath)] { return startSoundProcess(path); };
}

} // namespace gfx
