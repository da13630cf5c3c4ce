// The signal handlers run in a child process on a pseudo terminal: the parent
// watches the bytes the child leaves on the terminal, its modes and how the
// child ends. Nothing here waits for a time: the parent waits for the child
// and for its own mark behind the child's bytes.

#include "platform/terminal/terminal_signals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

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

    // Starts a child that arms the handlers for the terminal, takes the
    // program's modes and then runs body; it ends with status 0 if body
    // returns true.
    template <typename Body> pid_t child(Body body) {
        const pid_t pid = fork();
        if (pid == 0) {
            setpgid(0, 0); // a stop stops the child alone
            armTerminalSignals(slave_, shellModes_, leave, enter);
            const termios program = programModes(shellModes_);
            tcsetattr(slave_, TCSANOW, &program);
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
    for (int signalNumber : fatalTerminalSignals()) {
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
    EXPECT_EQ(fatalTerminalSignals().size(), 18U);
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

TEST_F(TerminalSignalsTest, AStopGivesTheTerminalBackAndTheContinueTakesItAgain) {
    ASSERT_GE(slave_, 0);
    const pid_t pid = child([] {
        const unsigned long before = stopsSurvived();
        raise(SIGTSTP);
        return stopsSurvived() == before + 1;
    });
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the child stopped";
    EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
    EXPECT_EQ(writtenSoFar(), leave);
    EXPECT_TRUE(sameModes(currentModes(), shellModes_)) << "the shell's modes while stopped";
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the stop was counted";
    EXPECT_EQ(writtenSoFar(), enter);
    EXPECT_TRUE(sameModes(currentModes(), programModes(shellModes_)))
        << "the program's modes again";
}

} // namespace
