// The program on a pseudo terminal under a stream of random keys, clicks,
// resizes, Ctrl+Z and stops from outside (SIGSTOP, SIGTTIN, SIGTTOU, each
// followed by SIGCONT), ended at a random moment by a fatal signal: in every
// round it must end by that signal (or, if the stream ended it first, with
// status 0), and leave the terminal as it found it: the same modes, the
// alternate screen left (or, without one, the screen cleared), mouse reports,
// cursor keys and keypad mode off, the cursor visible. The fatal signals are
// every one the system lists whose default action ends a process, dealt in a
// shuffled order, so that every one ends at least one round.
//
// Usage: signal_soak TAVI [ROUNDS]; at least one round for each fatal signal.
// The rounds follow from the seed, printed with every failure;
// TAVI_SIGNAL_SOAK_SEED=<number> repeats or tries another,
// TAVI_SIGNAL_SOAK_ROUND=<number> runs that round alone.

#include "pty_program.h"
#include "terminal_state_tracker.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t defaultSeed = 19940602;
constexpr int defaultRounds = 40;
constexpr int longestRunMs = 2500;
constexpr int endWithinMs = 10000;

constexpr int continueAfterMs = 30;
constexpr int coverRunMs = 600;
constexpr int coverAttempts = 5;
// Mostly the terminal of today; the others without mouse, or without an alternate screen.
const char* const terminalTypes[] = {"xterm-256color", "xterm-256color", "xterm-256color",
                                     "tmux-256color",  "screen",         "vt100",
                                     "linux"};

class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

  private:
    std::mt19937_64 engine_;
};

// The signals whose default action ends a process, as the system lists them:
// every number below NSIG it takes a handler for (the C library refuses
// those it keeps for itself), but those ignored by default, the stops, the
// continue and SIGKILL.
std::vector<int> fatalSignals() {
    const int notEnding[] = {SIGCHLD, SIGURG,  SIGWINCH, SIGCONT, SIGSTOP,
                             SIGTSTP, SIGTTIN, SIGTTOU,  SIGKILL};
    std::vector<int> signals;
    for (int n = 1; n < NSIG; ++n) {
        struct sigaction current {};
        if (std::find(std::begin(notEnding), std::end(notEnding), n) == std::end(notEnding) &&
            sigaction(n, nullptr, &current) == 0) {
            signals.push_back(n);
        }
    }
    return signals;
}

// Deals the fatal signals in a shuffled order, and again when all are dealt.
class SignalDeck {
  public:
    int next(Dice& dice) {
        if (dealt_ == deck_.size()) {
            for (std::size_t i = deck_.size(); i > 1; --i) {
                std::swap(deck_[i - 1],
                          deck_[static_cast<std::size_t>(dice.below(static_cast<int>(i)))]);
            }
            dealt_ = 0;
        }
        return deck_[dealt_++];
    }
    const std::vector<int>& signals() const { return signals_; }

  private:
    std::vector<int> signals_ = fatalSignals();
    std::vector<int> deck_ = signals_;
    std::size_t dealt_ = deck_.size();
};

std::uint64_t soakSeed() {
    const char* text = std::getenv("TAVI_SIGNAL_SOAK_SEED");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : defaultSeed;
}

// One random thing typed: keys as terminals send them, clicks (SGR reports
// for xterm, the older form for the others), Ctrl+Z, Ctrl+S and Ctrl+Q.
std::string randomInput(Dice& dice, bool sgrMouse) {
    static const char* const keys[] = {
        "\t",     "\033[Z",  "\033[A",    "\033[B", "\033OA", "\033OB", "\033[C",   "\033OD", "\r",
        "\r",     " ",       "\033s",     "\033i",  "\033m",  "\033q",  "\033a",    "\033n",  "x",
        "\033OP", "\033[5~", "\033[1;5C", "\x7f",   "\x13",   "\x11",   "\xc3\xa4",
    };
    const int kind = dice.below(100);
    if (kind < 70) {
        return keys[dice.below(static_cast<int>(std::size(keys)))];
    }
    if (kind < 72) {
        return "\x1a"; // Ctrl+Z
    }
    if (kind < 74) {
        return "\033"; // Esc: may end the program, or open an Alt key
    }
    const int x = 1 + dice.below(80);
    const int y = 1 + dice.below(25);
    const int button = dice.chance(80) ? 0 : 2;
    if (sgrMouse) {
        const std::string at =
            std::to_string(button) + ";" + std::to_string(x) + ";" + std::to_string(y);
        return "\033[<" + at + "M\033[<" + at + "m";
    }
    const std::string at{static_cast<char>(32 + x), static_cast<char>(32 + y)};
    return "\033[M" + std::string(1, static_cast<char>(32 + button)) + at + "\033[M#" + at;
}

// What is typed, the new size of the terminal, or a stop sent, at a time of
// the round.
struct Action {
    int atMs = 0;
    std::string typed;
    int columns = 0; // a resize when not 0
    int lines = 0;
    int stopSignal = 0; // sent when not 0, SIGCONT after continueAfterMs
};

// One round, drawn from the seed before it starts (so that a seed repeats
// the same input, whatever the timing does).
struct Round {
    int number = 0;
    int signalNumber = 0;
    std::string terminalType;
    int signalAfterMs = 0;
    // Whether the shell's modes echo input. Not for terminals without an
    // alternate screen, where the echo of what is typed after the program
    // gave the terminal back would look like a picture left behind.
    bool shellEchoes = true;
    std::vector<Action> actions;
};

Round drawRound(int number, Dice& dice, SignalDeck& deck, int longestMs = longestRunMs) {
    Round round;
    round.number = number;
    round.signalNumber = deck.next(dice);
    round.terminalType = terminalTypes[dice.below(static_cast<int>(std::size(terminalTypes)))];
    round.signalAfterMs = dice.below(longestMs);
    const bool alternateScreen = round.terminalType != "vt100" && round.terminalType != "linux";
    round.shellEchoes = alternateScreen;
    const bool sgrMouse = round.terminalType == "xterm-256color";
    for (int at = dice.below(40); at < round.signalAfterMs; at += 1 + dice.below(40)) {
        Action action;
        action.atMs = at;
        if (dice.chance(3)) {
            static const int sizes[][2] = {{80, 25}, {100, 30}, {79, 25}, {40, 10}, {120, 40}};
            const auto& size = sizes[dice.below(5)];
            action.columns = size[0];
            action.lines = size[1];
        } else if (dice.chance(2)) {
            static const int stops[] = {SIGSTOP, SIGTTIN, SIGTTOU};
            action.stopSignal = stops[dice.below(3)];
        } else {
            action.typed = randomInput(dice, sgrMouse);
        }
        round.actions.push_back(action);
    }
    return round;
}

std::string printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == 0x1B) {
            out += "\\e";
        } else if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

class Soak {
  public:
    Soak(std::string program, std::uint64_t seed) : program_(std::move(program)), seed_(seed) {}

    bool runRound(const Round& round) { return play(round); }

    void summary() const {
        std::printf("signal soak seed %llu: %d rounds, %d ended by their signal (%d with the "
                    "program's screen up), %d ended by the stream first\n",
                    static_cast<unsigned long long>(seed_), rounds_, bySignal_, withScreen_,
                    byStream_);
    }
    int rounds() const { return rounds_; }
    int withScreen() const { return withScreen_; }
    bool endedBy(int signalNumber) const { return endedBy_.count(signalNumber) != 0; }

  private:
    bool play(const Round& round) {
        ++rounds_;
        const bool cores = round.signalNumber == SIGQUIT;
        PtyProgram program(program_, round.terminalType, 80, 25, round.shellEchoes, cores);
        if (!program.started()) {
            return fail(round, "the program could not be started", "");
        }
        TerminalStateTracker tracker;
        std::string output;
        const auto start = std::chrono::steady_clock::now();
        const auto elapsedMs = [&] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - start)
                .count();
        };
        std::size_t next = 0;
        int status = 0;
        bool ended = false;
        bool signalled = false;
        long long continueAtMs = -1; // after a stop sent: when SIGCONT is due
        while (!ended && elapsedMs() < round.signalAfterMs + endWithinMs) {
            const std::string got = program.read(2);
            tracker.feed(got);
            output += got;
            for (; !signalled && next < round.actions.size() &&
                   round.actions[next].atMs <= elapsedMs();
                 ++next) {
                if (act(program, round.actions[next])) {
                    continueAtMs = elapsedMs() + continueAfterMs;
                }
            }
            // The fatal signal finds the program going.
            if (continueAtMs >= 0 &&
                (elapsedMs() >= continueAtMs || elapsedMs() >= round.signalAfterMs)) {
                kill(program.pid(), SIGCONT);
                continueAtMs = -1;
            }
            if (!signalled && elapsedMs() >= round.signalAfterMs) {
                kill(program.pid(), round.signalNumber);
                signalled = true;
            }
            ended = program.ended(status);
        }
        if (!ended) {
            return fail(round, "the program did not end", output);
        }
        const std::string rest = program.readToEnd();
        tracker.feed(rest);
        output += rest;
        return check(round, status, signalled, program, tracker, output);
    }

    // Does what the action says; returns whether it stopped the program.
    static bool act(PtyProgram& program, const Action& action) {
        if (action.columns != 0) {
            program.resize(action.columns, action.lines);
        } else if (action.stopSignal != 0) {
            kill(program.pid(), action.stopSignal);
            return true;
        } else {
            program.type(action.typed);
        }
        return false;
    }

    bool check(const Round& round, int status, bool signalled, const PtyProgram& program,
               const TerminalStateTracker& tracker, const std::string& output) {
        const bool bySignal = WIFSIGNALED(status) && WTERMSIG(status) == round.signalNumber;
        const bool byStream = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!bySignal && !byStream) {
            return fail(round,
                        "ended with status " + std::to_string(status) +
                            (signalled ? "" : " before the signal was sent"),
                        output);
        }
        if (!sameModes(program.modes(), program.modesAtStart())) {
            return fail(round, "the terminal's modes are not those it had", output);
        }
        if (const std::string on = tracker.leftOn(); !on.empty()) {
            return fail(round, "left on:" + on, output);
        }
        const bool alternate = tracker.everOnAlternateScreen();
        if (!alternate && tracker.printedSinceClear() &&
            output.find("\033[") != std::string::npos) {
            return fail(round, "the last picture stays: no alternate screen and no clear", output);
        }
        bySignal_ += bySignal ? 1 : 0;
        if (bySignal) {
            endedBy_.insert(round.signalNumber);
        }
        byStream_ += byStream ? 1 : 0;
        withScreen_ += bySignal && output.find("\033[") != std::string::npos ? 1 : 0;
#ifndef __SANITIZE_ADDRESS__ // the sanitizer switches cores off
        if (bySignal && round.signalNumber == SIGQUIT && !WCOREDUMP(status) && coresWritable()) {
            return fail(round, "Ctrl+\\ left no core", output);
        }
#endif
        return true;
    }

    static bool coresWritable() {
        std::FILE* pattern = std::fopen("/proc/sys/kernel/core_pattern", "r");
        char text[16] = {};
        const bool read = pattern != nullptr && std::fgets(text, sizeof text, pattern) != nullptr;
        if (pattern != nullptr) {
            std::fclose(pattern);
        }
        return read && std::strcmp(text, "core\n") == 0 && access(".", W_OK) == 0;
    }

    bool fail(const Round& round, const std::string& what, const std::string& output) const {
        const std::size_t tail = output.size() > 600 ? output.size() - 600 : 0;
        std::fprintf(stderr,
                     "FAIL in round %d (signal soak seed %llu, repeat with "
                     "TAVI_SIGNAL_SOAK_SEED=%llu TAVI_SIGNAL_SOAK_ROUND=%d): %s due after %d ms, "
                     "TERM=%s, %zu inputs: %s\nlast output: %s\n",
                     round.number, static_cast<unsigned long long>(seed_),
                     static_cast<unsigned long long>(seed_), round.number,
                     strsignal(round.signalNumber), round.signalAfterMs, round.terminalType.c_str(),
                     round.actions.size(), what.c_str(), printable(output.substr(tail)).c_str());
        return false;
    }

    std::string program_;
    std::uint64_t seed_;
    int rounds_ = 0;
    int bySignal_ = 0;
    int byStream_ = 0;
    int withScreen_ = 0;
    std::set<int> endedBy_;
};

// A round the stream ended first did not try its signal: that signal ends
// further rounds, shorter ones, until one has ended by it.
bool tryEverySignal(Soak& soak, Dice& dice, SignalDeck& deck, int& number) {
    for (int signalNumber : deck.signals()) {
        for (int attempt = 0; attempt < coverAttempts && !soak.endedBy(signalNumber); ++attempt) {
            Round round = drawRound(++number, dice, deck, coverRunMs);
            round.signalNumber = signalNumber;
            if (!soak.runRound(round)) {
                return false;
            }
        }
        if (!soak.endedBy(signalNumber)) {
            std::fprintf(stderr, "FAIL: no round ended by %s\n", strsignal(signalNumber));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: signal_soak TAVI [ROUNDS]\n");
        return 2;
    }
    SignalDeck deck;
    const int rounds = std::max(argc > 2 ? std::atoi(argv[2]) : defaultRounds,
                                static_cast<int>(deck.signals().size()));
    // Cores of the Ctrl+\ rounds go to a directory of their own.
    const std::filesystem::path cores =
        std::filesystem::temp_directory_path() / ("tavi-signal-soak-" + std::to_string(getpid()));
    std::filesystem::create_directories(cores);
    const std::string program = std::filesystem::absolute(argv[1]).string();
    std::filesystem::current_path(cores);
    const std::uint64_t seed = soakSeed();
    const char* only = std::getenv("TAVI_SIGNAL_SOAK_ROUND");
    const int onlyRound = only != nullptr ? std::atoi(only) : 0;
    Soak soak(program, seed);
    Dice dice(seed);
    bool passed = true;
    int number = 0;
    while (number < std::max(rounds, onlyRound) && passed) {
        const Round round = drawRound(++number, dice, deck);
        if (onlyRound == 0 || number == onlyRound) {
            passed = soak.runRound(round);
        }
    }
    passed = passed && (onlyRound != 0 || tryEverySignal(soak, dice, deck, number));
    std::filesystem::current_path("/");
    std::filesystem::remove_all(cores);
    soak.summary();
    if (passed && onlyRound == 0 && soak.withScreen() * 2 < soak.rounds()) {
        std::fprintf(stderr, "FAIL: too few rounds reached the program's screen\n");
        passed = false;
    }
    std::puts(passed ? "PASS: signal soak" : "FAIL: signal soak");
    return passed ? 0 : 1;
}
