/*
 * Runs algorithms as films, one by one or as a race, and gathers their comparison and operation
 * counts for a table. The command-line path first secures the original standard output, then puts
 * the terminal on the standard descriptors, plays the films, and writes the table to the secured
 * descriptor last. playFilms and raceFilms take no settings as arguments, so playOnTerminal fills
 * filmSettings before calling them. playFilms restores the elements before each algorithm and
 * reads the shared counters right after it.
 */
#include "app/film_program.h"

#include "app/film_data.h"
#include "app/film_devices.h"
#include "app/race_run.h"
#include "app/sort_film.h"
#include "data/elements.h"
#include "data/random_source.h"
#include "model/algorithm_catalogue.h"
#include "model/film_settings.h"
#include "output/system_error_text.h"
#include "platform/clock/clock.h"
#include "platform/curses_backend/terminal_backend.h"
#include "platform/tui/application.h"
#include "screen/sort_screen.h"
#include "sorts/counters.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

// Puts the controlling terminal in place of standard input and output where
// they are redirected, so that the film plays there; returns a descriptor of
// the standard output as it was, for the table, or -1 (errno set).
int terminalInPlace() {
    // The copy gets a number of at least 3, so replacing descriptors 0 and 1 below cannot touch
    // it, and it closes on exec.
    const int table = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (table < 0 || (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0)) {
        return table;
    }
    const int terminal = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (terminal < 0) {
        // close may change errno, but the caller reports the reason open failed.
        const int error = errno;
        close(table);
        errno = error;
        return -1;
    }
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO}) {
        // Only a redirected descriptor is replaced; one that is already a terminal stays as it is.
        if (isatty(fd) == 0) {
            dup2(terminal, fd);
        }
    }
    close(terminal);
    return table;
}

// Writes the whole text to the descriptor; false (errno set) when it could not.
bool written(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A write that returns 0 sets no errno, so EIO gives the caller a reason to report.
            errno = put < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

std::vector<FilmCountRow> playOnTerminal(const ProgramOptions& options, TerminalBackend& backend,
                                         const FilmData& data) {
    Application app(backend); // routes the keys; shows nothing of its own
    FilmDevices devices(STDOUT_FILENO);
    FilmStage stage{.openDevice = devices.opener(),
                    .terminalFd = STDIN_FILENO,
                    .pollTerminal = [&backend] { return backend.pollEvents(); },
                    .escapeEnds = true}; // the window closes with the devices, after the films
    resetFilmSettings();
    filmSettings.sound = options.sound;
    filmSettings.teaching = options.teaching;
    filmSettings.speedExponent = options.filmOptions.speedExponent;
    filmSettings.racePace = options.racePace;
    const std::vector<int>& bits = options.filmOptions.algorithms;
    // A race of one algorithm falls through to the ordinary film.
    if (options.race && bits.size() > 1) {
        return raceFilms(bits, stage);
    }
    return playFilms(bits, stage, &data.labels);
}

} // namespace

std::vector<FilmCountRow> playFilms(std::span<const int> bits, const FilmStage& stage,
                                    const BarLabels* labels) {
    std::vector<FilmCountRow> rows;
    bool ended = false;
    for (const int bit : bits) {
        const AlgorithmEntry& entry = algorithmCatalogue[bit];
        // Each algorithm needs the saved data back, since the one before has sorted the elements
        // in place.
        restoreElements();
        setGraphicsOn(!ended);
        // After Esc the remaining algorithms still sort, without a film, so each bit gets its row.
        if (ended) {
            entry.sortProcedure(comparisons, operations);
        } else {
            ended = playSortFilm(entry, stage, labels);
        }
        // The shared counters must be read here, before the next algorithm changes them.
        rows.push_back({bit, comparisons, operations});
    }
    setGraphicsOn(false);
    return rows;
}

std::vector<FilmCountRow> raceFilms(std::span<const int> bits, const FilmStage& stage) {
    std::vector<const AlgorithmEntry*> racers;
    for (const int bit : bits) {
        racers.push_back(&algorithmCatalogue[bit]);
    }
    setGraphicsOn(true); // the races' panes are the films
    const std::vector<RaceResult> results = playRace(racers, stage);
    setGraphicsOn(false);
    std::vector<FilmCountRow> rows;
    // Results pair with bits by position; the double bound keeps both indices valid if playRace
    // returns a different number.
    for (std::size_t i = 0; i < results.size() && i < bits.size(); ++i) {
        rows.push_back({bits[i], results[i].comparisons, results[i].operations});
    }
    return rows;
}

int runFilmProgram(const ProgramOptions& options) {
    const int tableFd = terminalInPlace();
    if (tableFd < 0) {
        std::fprintf(stderr, "tavi: --film braucht ein Terminal für die Filme: %s\n",
                     systemErrorText(errno).c_str());
        return 1;
    }
    TerminalOpening terminal = newTerminalBackend();
    if (!terminal.backend) {
        std::fprintf(stderr, "%s\n", terminal.error.c_str());
        close(tableFd);
        return 1;
    }
    FilmData data =
        prepareFilmData(options.filmOptions, options.seed.value_or(seedOfTime(timeOfDay())));
    data.counts.rows = playOnTerminal(options, *terminal.backend, data);
    // Destroying the backend first keeps the table from being written while curses still holds the
    // terminal.
    terminal.backend.reset();
    std::ostringstream table;
    writeFilmCounts(data.counts, options.format, table);
    const bool done = written(tableFd, table.str());
    // Saved before close, which may overwrite the errno left by written.
    const int error = errno;
    close(tableFd);
    if (!done) {
        std::fprintf(stderr, "tavi: kann nicht auf die Standardausgabe schreiben: %s\n",
                     systemErrorText(error).c_str());
        return 1;
    }
    return 0;
}
