// The signal handlers run in a child process on a pseudo terminal: the parent
// watches the bytes the child leaves on the terminal, its modes and how the
// child ends. Nothing here waits for a time: the parent waits for the child
// and for its own mark behind the child's bytes.

#include "platform/process/ending_signals.h"
#include "platform/terminal/terminal_signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <set>
#include <span>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const leave = "<leave>";
const char* const enter = "<enter>";

bool sameModes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The program's modes: raw, flow control off.
termios programModes(termios modes) {
    cfmakeraw(&modes);
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    return modes;
}

class TerminalSignalsTest : public testing::Test {
  protected:
    TerminalSignalsTest() {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) == 0) {
            tcgetattr(slave_, &shellModes_);
        }
    }
    ~TerminalSignalsTest() override {
        close(slave_);
        close(master_);
    }
    TerminalSignalsTest(const TerminalSignalsTest&) = delete;
    TerminalSignalsTest& operator=(const TerminalSignalsTest&) = delete;

    // Starts a child that takes the program's modes, arms the handlers for
    // the terminal, as the program does, and then runs body; it ends with
    // status 0 if body returns true.
    template <typename Body> pid_t child(Body body) {
        const pid_t pid = fork();
        if (pid == 0) {
            setpgid(0, 0); // a stop stops the child alone
            const termios program = programModes(shellModes_);
            tcsetattr(slave_, TCSANOW, &program);
            armTerminalSignals(slave_, shellModes_, leave, enter);
            _exit(body() ? 0 : 1);
        }
        return pid;
    }

    // What the terminal got since the last call: the parent writes a mark
    // after it and reads up to the mark (a child that has stopped or ended
    // writes nothing more).
    std::string writtenSoFar() {
        const std::string mark = "#mark#";
        if (write(slave_, mark.data(), mark.size()) != static_cast<ssize_t>(mark.size())) {
            return "?";
        }
        std::string text;
        char buffer[256];
        while (text.size() < mark.size() ||
               text.compare(text.size() - mark.size(), mark.size(), mark) != 0) {
            pollfd readable{master_, POLLIN, 0};
            if (poll(&readable, 1, 5000) <= 0) {
                return text + " (no mark)";
            }
            const ssize_t got = read(master_, buffer, sizeof buffer);
            if (got <= 0) {
                return text + " (no mark)";
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text.substr(0, text.size() - mark.size());
    }

    termios currentModes() const {
        termios modes{};
        tcgetattr(slave_, &modes);
        return modes;
    }

    int master_ = -1;
    int slave_ = -1;
    termios shellModes_{};
};

TEST_F(TerminalSignalsTest, EveryFatalSignalGivesTheTerminalBackAndEndsTheProcessByItself) {
    ASSERT_GE(slave_, 0);
    for (int signalNumber : endingSignals()) {
        SCOPED_TRACE(strsignal(signalNumber));
        const pid_t pid = child([signalNumber] {
            raise(signalNumber);
            return false;
        });
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signalNumber);
        EXPECT_EQ(writtenSoFar(), leave);
        EXPECT_TRUE(sameModes(currentModes(), shellModes_));
        const termios program = programModes(shellModes_);
        tcsetattr(slave_, TCSANOW, &program);
    }
}

// The rule the system documents: every standard and every real-time signal
// ends the process, but those it ignores, the stops, the continue and
// SIGKILL.
TEST(FatalTerminalSignals, AreEverySignalOfTheSystemWhoseDefaultEndsTheProcess) {
    const std::set<int> notEnding = {SIGCHLD, SIGURG,  SIGWINCH, SIGCONT, SIGSTOP,
                                     SIGTSTP, SIGTTIN, SIGTTOU,  SIGKILL};
    std::vector<int> ending;
    for (int n = 1; n < NSIG; ++n) {
        const bool standard = n <= SIGSYS;
        const bool realTime = n >= SIGRTMIN && n <= SIGRTMAX;
        if ((standard || realTime) && notEnding.count(n) == 0) {
            ending.push_back(n);
        }
    }
    const std::span<const int> listed = endingSignals();
    EXPECT_EQ(std::vector<int>(listed.begin(), listed.end()), ending);
    for (int n : {SIGTRAP, SIGSTKFLT, SIGPWR, SIGIO, SIGSYS, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX}) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), n), listed.end()) << strsignal(n);
    }
}

TEST_F(TerminalSignalsTest, ASignalIgnoredBeforeStaysIgnored) {
    ASSERT_GE(slave_, 0);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGUSR1, SIG_IGN);
        armTerminalSignals(slave_, shellModes_, leave, enter);
        raise(SIGUSR1);
        disarmTerminalSignals();
        raise(SIGUSR2); // disarmed: ends the process, leaves the terminal alone
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGUSR2);
    EXPECT_EQ(writtenSoFar(), "");
}

TEST_F(TerminalSignalsTest, EveryStopGivesTheTerminalBackAndTheContinueTakesItAgain) {
    ASSERT_GE(slave_, 0);
    for (int stopSignal : {SIGTSTP, SIGTTIN, SIGTTOU}) {
        SCOPED_TRACE(strsignal(stopSignal));
        const pid_t pid = child([stopSignal] {
            const unsigned long before = stopsSurvived();
            raise(stopSignal);
            return stopsSurvived() == before + 1;
        });
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the child stopped";
        EXPECT_EQ(WSTOPSIG(status), stopSignal);
        EXPECT_EQ(writtenSoFar(), leave);
        EXPECT_TRUE(sameModes(currentModes(), shellModes_)) << "the shell's modes while stopped";
        kill(pid, SIGCONT);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the stop was counted";
        EXPECT_EQ(writtenSoFar(), enter);
        EXPECT_TRUE(sameModes(currentModes(), programModes(shellModes_)))
            << "the program's modes again";
        tcsetattr(slave_, TCSANOW, &shellModes_);
    }
}

// SIGSTOP reaches no handler; the shell that sees the job stop takes the
// terminal and sets its own modes. The continue sets the program's again.
TEST_F(TerminalSignalsTest, AContinueAfterAStopNoHandlerSawTakesTheTerminalAgain) {
    ASSERT_GE(slave_, 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = child([&ready] {
        sigset_t continueSignal;
        sigemptyset(&continueSignal);
        sigaddset(&continueSignal, SIGCONT);
        sigprocmask(SIG_BLOCK, &continueSignal, nullptr);
        const unsigned long before = stopsSurvived();
        if (write(ready[1], "r", 1) != 1) {
            return false;
        }
        sigset_t none;
        sigemptyset(&none);
        while (stopsSurvived() == before) {
            sigsuspend(&none);
        }
        return stopsSurvived() == before + 1;
    });
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    kill(pid, SIGSTOP);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(writtenSoFar(), "") << "nothing given back: no handler saw the stop";
    tcsetattr(slave_, TCSANOW, &shellModes_); // as the shell does
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the continue was counted";
    EXPECT_EQ(writtenSoFar(), enter);
    EXPECT_TRUE(sameModes(currentModes(), programModes(shellModes_)));
}

// Giving the terminal back for good under a hold: a continue that comes
// meanwhile finds the handlers disarmed and takes the terminal no more.
TEST_F(TerminalSignalsTest, AContinueWhileTheTerminalIsGivenBackForGoodLeavesItAlone) {
    ASSERT_GE(slave_, 0);
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t pid = child([&ready, &go] {
        const JobControlHold hold;
        char byte = 0;
        if (write(ready[1], "r", 1) != 1 || read(go[0], &byte, 1) != 1) {
            return false;
        }
        disarmTerminalSignals();
        return true;
    });
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(pid, SIGSTOP);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status));
    tcsetattr(slave_, TCSANOW, &shellModes_);
    kill(pid, SIGCONT);
    ASSERT_EQ(write(go[1], "g", 1), 1);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    for (int fd : {ready[0], ready[1], go[0], go[1]}) {
        close(fd);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(writtenSoFar(), "");
    EXPECT_TRUE(sameModes(currentModes(), shellModes_));
}

// A session of its own on the terminal, as a terminal window starts a
// program without a shell: its process group is orphaned, and the system
// does not stop it on Ctrl+Z. The handler gives the terminal back and takes
// it again at once.
TEST_F(TerminalSignalsTest, AStopTheSystemDropsTakesTheTerminalAgainAtOnce) {
    ASSERT_GE(slave_, 0);
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        const termios program = programModes(shellModes_);
        tcsetattr(slave_, TCSANOW, &program);
        armTerminalSignals(slave_, shellModes_, leave, enter);
        const unsigned long before = stopsSurvived();
        raise(SIGTSTP);
        _exit(stopsSurvived() == before + 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "not stopped";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the stop was counted";
    EXPECT_EQ(writtenSoFar(), std::string(leave) + enter);
    EXPECT_TRUE(sameModes(currentModes(), programModes(shellModes_)));
}

// A job in the background: the terminal is the foreground job's, and
// neither a stop, nor the continue, nor a fatal signal touches it.
TEST_F(TerminalSignalsTest, InTheBackgroundTheTerminalIsLeftToTheForegroundJob) {
    ASSERT_GE(slave_, 0);
    const pid_t session = fork();
    if (session == 0) {
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        const pid_t job = fork();
        if (job == 0) {
            setpgid(0, 0); // a process group of its own: not the foreground
            armTerminalSignals(slave_, shellModes_, leave, enter);
            raise(SIGTTOU);
            raise(SIGTERM);
            _exit(0);
        }
        setpgid(job, job);
        int status = 0;
        const bool stopped = waitpid(job, &status, WUNTRACED) == job && WIFSTOPPED(status);
        kill(job, SIGCONT);
        const bool ended =
            waitpid(job, &status, 0) == job && WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
        _exit(stopped && ended ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(session, &status, 0), session);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "stopped, continued and ended by SIGTERM";
    EXPECT_EQ(writtenSoFar(), "");
    EXPECT_TRUE(sameModes(currentModes(), shellModes_));
}

} // namespace
