/*
 * Starts a program on a pseudo terminal and keeps both ends open: the master end carries typed
 * input and the program's output, the slave end shows the terminal's modes even after the program
 * is gone. The constructor forks, and the child makes the slave its controlling terminal before it
 * executes the program. Callers then read, type and resize, and poll ended() until it reports the
 * exit. Only after that does readToEnd() fit, since it writes a mark through the slave to find
 * where the output stops.
 */
#include "pty_program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string mark = "#pty-program-mark#";

// For TERM=linux curses opens and closes libgpm, which keeps a few bytes to
// the end; the sanitizer build must see past the closed library to the
// suppression of curses' mouse start (tests/lsan.supp).
void lookThroughGpm() {
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string slowUnwind = "fast_unwind_on_malloc=0";
    setenv("ASAN_OPTIONS",
           (options != nullptr && *options != '\0' ? std::string(options) + ":" : "")
               .append(slowUnwind)
               .c_str(),
           1);
}

[[noreturn]] void runInChild(int slave, const std::string& path, const std::string& terminalType,
                             bool cores) {
    // Only a session leader without a controlling terminal can take one, so setsid() comes before
    // TIOCSCTTY. Standard error is not redirected and stays the parent's.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    // A slave numbered 0 to 2 is itself a standard stream and must stay open.
    if (slave > STDERR_FILENO) {
        close(slave);
    }
    const rlimit core{cores ? RLIM_INFINITY : 0, cores ? RLIM_INFINITY : 0};
    setrlimit(RLIMIT_CORE, &core);
    // Ignored signals stay ignored across exec, and so does the blocked mask cleared below;
    // without both resets the program would inherit the caller's. SIGKILL and SIGSTOP refuse the
    // change, which does no harm.
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        signal(signalNumber, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("TERM", terminalType.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (terminalType == "linux") {
        lookThroughGpm();
    }
    execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
    // Reached only if exec failed; _exit keeps the child from flushing stdio buffers copied from
    // the parent.
    _exit(127);
}

} // namespace

bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

PtyProgram::PtyProgram(const std::string& path, const std::string& terminalType, int columns,
                       int lines, bool echo, bool cores) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(lines);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
        return;
    }
    // Taken before the fork, so the program cannot have changed them yet.
    tcgetattr(slave_, &modesAtStart_);
    if (!echo) {
        modesAtStart_.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(slave_, TCSANOW, &modesAtStart_);
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(master_);
        runInChild(slave_, path, terminalType, cores);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyProgram::~PtyProgram() {
    int status = 0;
    if (pid_ > 0 && !ended(status)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    close(slave_);
    close(master_);
}

termios PtyProgram::modes() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
}

std::string PtyProgram::read(int timeoutMs) {
    std::string text;
    char buffer[4096];
    // Only the first poll waits; later ones take what is already there.
    for (int wait = timeoutMs;; wait = 0) {
        pollfd readable{master_, POLLIN, 0};
        if (poll(&readable, 1, wait) <= 0) {
            return text;
        }
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string PtyProgram::readToEnd() {
    // A Ctrl+S typed after the program gave flow control back may have
    // stopped the output (a Ctrl+Q starts it again), and unread output may
    // fill the terminal: the mark is written without waiting, reading what
    // is there in between.
    type("\x11");
    // The flag belongs to the open file that the child's descriptors share, so a program still
    // running would get non-blocking output too.
    fcntl(slave_, F_SETFL, fcntl(slave_, F_GETFL) | O_NONBLOCK);
    std::string text;
    std::string_view unwritten = mark;
    while (!unwritten.empty()) {
        const ssize_t written = ::write(slave_, unwritten.data(), unwritten.size());
        if (written > 0) {
            unwritten.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        const std::string more = read(100);
        if (more.empty() && errno != EAGAIN) {
            return text; // the mark cannot be written: what there was
        }
        text += more;
    }
    // The mark may arrive split over several reads, so the end of the whole text is compared.
    while (text.size() < mark.size() ||
           text.compare(text.size() - mark.size(), mark.size(), mark) != 0) {
        const std::string more = read(5000);
        if (more.empty()) {
            return text; // the mark never came: what there was
        }
        text += more;
    }
    return text.substr(0, text.size() - mark.size());
}

void PtyProgram::type(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void PtyProgram::resize(int columns, int lines) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(lines);
    ioctl(master_, TIOCSWINSZ, &size);
}

bool PtyProgram::ended(int& status) {
    if (pid_ <= 0) {
        return true;
    }
    const pid_t got = waitpid(pid_, &status, WNOHANG);
    if (got == pid_) {
        // The number may be reused once reaped, so it is forgotten and the destructor cannot kill
        // a stranger. Later calls return true but leave status untouched.
        pid_ = -1;
        return true;
    }
    return false;
}
